/* VeloTags.so: the seven text tags auto text can insert, read from any audio file TagLib
 * reads. A plain C interface, so that the shell rename library can look the functions up
 * at run time (dlopen + dlsym) while the program and the command line link the module. */
#ifndef VELORIN_TAGS_VELO_TAGS_H
#define VELORIN_TAGS_VELO_TAGS_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Slots in the order auto text numbers them. */
enum velotags_slot {
  VELOTAGS_ALBUM,
  VELOTAGS_COMPOSER,
  VELOTAGS_TITLE,
  VELOTAGS_SUBTITLE,
  VELOTAGS_ARTIST,
  VELOTAGS_CONDUCTOR,
  VELOTAGS_TRACKNO,
  VELOTAGS_SLOT_COUNT
};

/* A text is cut to this many UTF-16 units, the length of a name. */
#define VELOTAGS_MAX_UNITS 260

/* Raised whenever the layout below or the meaning of a function changes. */
#define VELOTAGS_INTERFACE_VERSION 1

/* The texts read, as UTF-16 units without a terminating zero; length 0 when the file
 * has no such tag. Filled by the caller's memory: nothing crosses the interface that one
 * side would have to free. */
typedef struct velotags_texts {
  uint16_t length[VELOTAGS_SLOT_COUNT];
  uint16_t text[VELOTAGS_SLOT_COUNT][VELOTAGS_MAX_UNITS];
} velotags_texts;

/* Results of the read functions. */
#define VELOTAGS_READ 1      /* an audio file, read (it may still have no tags) */
#define VELOTAGS_NOT_AUDIO 0 /* not a regular file, cannot be opened, or not audio */
#define VELOTAGS_FAILED (-1) /* the reader itself failed (out of memory) */

/* Reads the tags of the file at `path` (the file's own bytes, zero-ended). The format is
 * decided by the file's content; the name only settles an MPEG file with neither an
 * ID3v2 tag nor a frame at its start. `out` is always filled. Never blocks on a FIFO and
 * never lets an exception out. Several threads may read (different files) at once. */
int velotags_read_file(const char* path, velotags_texts* out);

/* The same for bytes in memory; `name` (may be NULL) stands in for the file name. */
int velotags_read_memory(const unsigned char* data, size_t size, const char* name, velotags_texts* out);

/* VELOTAGS_INTERFACE_VERSION of the module, for a loader to check. */
int velotags_interface_version(void);

typedef int (*velotags_read_file_function)(const char* path, velotags_texts* out);
typedef int (*velotags_interface_version_function)(void);

#ifdef __cplusplus
}
#endif

#endif

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>VeloDll</name>
    <message id="102">
        <source>Unable to rename files:</source>
        <translation>Die Dateien können nicht umbenannt werden:</translation>
    </message>
    <message id="103">
        <source>No changes have been made, so no files have been renamed.</source>
        <translation>Es wurde nichts geändert, daher wurden keine Dateien umbenannt.</translation>
    </message>
    <message id="104">
        <source>Velorin</source>
        <translation>Velorin</translation>
    </message>
    <message id="107">
        <source>file is being renamed to the same name.</source>
        <translation>Datei erhält denselben Namen wie eine andere.</translation>
    </message>
    <message id="108">
        <source>files are being renamed to the same name.</source>
        <translation>Dateien erhalten denselben Namen wie eine andere.</translation>
    </message>
    <message id="109">
        <source>file is being renamed to the same name as an existing file.</source>
        <translation>Datei erhält den Namen einer vorhandenen Datei.</translation>
    </message>
    <message id="110">
        <source>files are being renamed to the same name as existing files.</source>
        <translation>Dateien erhalten den Namen vorhandener Dateien.</translation>
    </message>
    <message id="111">
        <source>file is being renamed to empty name.</source>
        <translation>Datei erhält einen leeren Namen.</translation>
    </message>
    <message id="112">
        <source>file are being renamed to empty names.</source>
        <translation>Dateien erhalten einen leeren Namen.</translation>
    </message>
    <message id="113">
        <source>file has missing MP3 tags.</source>
        <translation>Datei fehlen MP3-Tags.</translation>
    </message>
    <message id="114">
        <source>files have missing MP3 tags.</source>
        <translation>Dateien fehlen MP3-Tags.</translation>
    </message>
    <message id="115">
        <source>file has missing digital photo (EXIF) information.</source>
        <translation>Datei fehlen die Aufnahmedaten des Fotos (EXIF).</translation>
    </message>
    <message id="116">
        <source>files have missing digital photo (EXIF) information.</source>
        <translation>Dateien fehlen die Aufnahmedaten des Fotos (EXIF).</translation>
    </message>
    <message id="123">
        <source>Filenames can not contain any of the following characters:
\ / : * ? " &lt; &gt; |</source>
        <translation>Dateinamen dürfen keines der folgenden Zeichen enthalten:
\ / : * ? " &lt; &gt; |</translation>
    </message>
    <message id="124">
        <source>Select OK to open Velorin and see which files cannot be renamed.</source>
        <translation>Wählen Sie OK, um Velorin zu öffnen und zu sehen, welche Dateien nicht umbenannt werden können.</translation>
    </message>
    <message id="130">
        <source>Renaming Files</source>
        <translation>Dateien werden umbenannt</translation>
    </message>
    <message id="131">
        <source>Renaming "%1"</source>
        <translation>„%1“ wird umbenannt</translation>
    </message>
    <message id="132">
        <source>Some files could not be renamed:</source>
        <translation>Einige Dateien konnten nicht umbenannt werden:</translation>
    </message>
    <message id="133">
        <source>Error loading '%s': %s</source>
        <translation>Fehler beim Laden von „%s“: %s</translation>
    </message>
    <message id="134">
        <source>Nothing was renamed, because the rename could not be recorded for undo:</source>
        <translation>Es wurde nichts umbenannt, weil die Umbenennung nicht zum Rückgängigmachen festgehalten werden konnte:</translation>
    </message>
    <message id="135">
        <source>Another rename is running. Try again when it has finished.</source>
        <translation>Eine andere Umbenennung läuft gerade. Versuchen Sie es erneut, wenn sie beendet ist.</translation>
    </message>
    <message id="136">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="137">
        <source>file's new name is too long.</source>
        <translation>Datei erhält einen zu langen Namen.</translation>
    </message>
    <message id="138">
        <source>files' new names are too long.</source>
        <translation>Dateien erhalten einen zu langen Namen.</translation>
    </message>
    <message id="201">
        <source>Change Text</source>
        <translation>Text ändern</translation>
    </message>
    <message id="203">
        <source>Change text common to selected filenames
or add a prefix or suffix</source>
        <translation>Ändern Sie den Text, den alle ausgewählten Dateinamen gemeinsam haben,
oder fügen Sie etwas vorne oder hinten an</translation>
    </message>
    <message id="205">
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message id="206">
        <source>Common text %1 of %2</source>
        <translation>Gemeinsamer Text %1 von %2</translation>
    </message>
    <message id="207">
        <source>Differs from name to name</source>
        <translation>Unterscheidet sich von Name zu Name</translation>
    </message>
</context>
</TS>

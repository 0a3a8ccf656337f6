/*
 * Counts a listing change and drops the shown rows before handing out the list.
 */
#include "app/document/rename_document.h"

namespace velorin {

RenameList& RenameDocument::ChangeListings() {
  ++listingChanges_;
  if (dropRows_) dropRows_();
  return list_;
}

}  // namespace velorin

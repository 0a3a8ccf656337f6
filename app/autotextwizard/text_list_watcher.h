#pragma once
// Told by a TextItemStrip when its selected item changes.
namespace velorin {

class TextListWatcher {
 public:
  virtual ~TextListWatcher() = default;
  // `index` is the newly selected item, -1 when the strip is empty.
  virtual void SelectionChanged(int index) = 0;
};

}  // namespace velorin

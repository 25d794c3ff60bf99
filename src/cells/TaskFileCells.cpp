#include "TaskFileCells.h"

#include <algorithm>
#include <new>

#include "TaskFileError.h"

int HeldTaskCount(std::int32_t stored) {
  return std::clamp<std::int32_t>(stored, kMinTaskCount, kMaxTaskCount);
}

namespace {

// The reader decodes straight into the QString, code unit for code unit: no conversion that could take a
// leading U+FEFF or U+FFFE for a byte order mark, and no second copy of a large text.
class TQStringDestination final : public taskfile::TTextDestination {
 public:
  char16_t* Resize(std::size_t units) override {
    if (units > std::size_t(Text.capacity())) {
      // Exactly the room asked for: QString::resize would round a growing text up to a power of two.
      Text = QString(qsizetype(units), Qt::Uninitialized);
    } else {
      const bool wasteful = std::size_t(Text.size()) > 2 * units;
      Text.resize(qsizetype(units));
      // Room taken for a text's bytes that decode to far fewer units is given back.
      if (wasteful) Text.squeeze();
    }
    return reinterpret_cast<char16_t*>(Text.data());
  }
  QString Text;
};

}  // namespace

void ReadTaskRows(taskfile::TTaskReader& reader, int columns, int rows, const TSetCellText& setCell) {
  for (int row = 1; row < rows; ++row) {
    reader.ReadListBegin();
    for (int column = 1; column < columns; ++column) {
      TQStringDestination text;
      reader.ReadString(text);
      setCell(column, row, text.Text);
    }
    reader.ReadListEnd();
  }
}

QString OpenErrorText(const std::exception& error) {
  if (dynamic_cast<const std::bad_alloc*>(&error)) return QString::fromUtf8(taskfile::kOutOfMemory);
  return QString::fromUtf8(error.what());
}

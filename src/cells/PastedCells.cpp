/*
 * Adapts pasted text to the grid: PastedCellText fixes one number's decimal separator, and
 * WholeTaskSize tells from a block's shape and first row whether it is a whole task.
 */
#include "PastedCells.h"

#include "NumberText.h"
#include "TaskFileCells.h"

QString PastedCellText(const QString& text, QChar separator) {
  for (const QChar written : {QChar(u'.'), QChar(u',')}) {
    if (written == separator || !text.contains(written)) continue;
    // Replaced only if the whole text reads as a number: with '.' wanted, "1,5" becomes "1.5", but
    // "1,234.5" stays.
    if (CellTextToNumber(text, written)) return QString(text).replace(written, separator);
  }
  return text;
}

std::optional<TTaskSize> WholeTaskSize(const TCellBlock& block) {
  if (block.size() < 2 || block.front().size() < 3) return std::nullopt;
  const TTaskSize size{.VarCount = static_cast<int>(block.front().size()) - 2,
                       .LimitCount = static_cast<int>(block.size()) - 1};
  if (size.VarCount > kMaxTaskCount || size.LimitCount > kMaxTaskCount) return std::nullopt;
  const QString& marker = block.front()[size.VarCount];
  const QString& kind = block.front()[size.VarCount + 1];
  if (!marker.isEmpty() && marker != u"--->") return std::nullopt;
  if (kind != u"max" && kind != u"min") return std::nullopt;
  return size;
}

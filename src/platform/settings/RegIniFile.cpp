#include "RegIniFile.h"

#include <QDir>

#include "IntegerText.h"
#include "RegFile.h"

namespace {

ERegistryException Failure(const char* format, const QString& name) {
  return ERegistryException(QString::fromLatin1(format).arg(name).toStdString());
}

// One subkey: a section name holds no backslash, and no line break, which the file could not keep.
bool IsSectionName(const QString& section) {
  return !section.isEmpty() && !section.contains(u'\\') && !section.contains(u'\n') &&
         !section.contains(u'\r');
}

bool IsValueName(const QString& name) { return !name.contains(u'\n') && !name.contains(u'\r'); }

}  // namespace

QString SettingsFilePath() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty() || QDir::isRelativePath(base)) {
    base = QDir::homePath() + QStringLiteral("/.config");
  }
  return base + QStringLiteral("/Quarnel/Lintabo.reg");
}

TRegIniFile::TRegIniFile(const QString& keyPath)
    : FFilePath(SettingsFilePath()), FKeyPath(QStringLiteral("HKEY_CURRENT_USER\\") + keyPath) {
  TRegFile file = TRegFile::Load(FFilePath);
  if (file.Document && !file.Document->HasKeyOrSubkey(FKeyPath)) {
    file.Document->AddKey(FKeyPath);
    // A key that cannot be made is no error here: reads then give their defaults and writes fail.
    static_cast<void>(file.Save(FFilePath));
  }
}

int32_t TRegIniFile::ReadInteger(const QString& section, const QString& name, int32_t def) const {
  if (!IsSectionName(section)) {
    return def;
  }
  const TRegFile file = TRegFile::Load(FFilePath);
  const auto value = file.Document ? file.Document->Value(FKeyPath + u'\\' + section, name) : std::nullopt;
  if (!value) {
    return def;
  }
  if (value->Type == kRegSz) {
    return IntegerFromText(value->Text).value_or(def);
  }
  if (value->Data.size() > 4) {
    throw Failure("Failed to get data for '%1'", name);
  }
  if (value->Type != kRegDword) {
    throw Failure("Invalid data type for '%1'", name);
  }
  // A dword with fewer than four bytes of data holds zeros in the bytes it lacks.
  uint32_t bits = 0;
  for (qsizetype i = 0; i < value->Data.size(); ++i) {
    bits |= uint32_t{static_cast<uint8_t>(value->Data[i])} << (8 * i);
  }
  return static_cast<int32_t>(bits);
}

bool TRegIniFile::ReadBool(const QString& section, const QString& name, bool def) const {
  return ReadInteger(section, name, def ? 1 : 0) != 0;
}

void TRegIniFile::WriteInteger(const QString& section, const QString& name, int32_t value) {
  Write(section, name, [value](const std::optional<TRegValue>& old) {
    if (old && old->Type == kRegSz) {
      return TRegValue{kRegSz, QString::number(value), {}};
    }
    return RegDword(static_cast<uint32_t>(value));
  });
}

void TRegIniFile::WriteBool(const QString& section, const QString& name, bool value) {
  Write(section, name, [value](const std::optional<TRegValue>&) {
    return TRegValue{kRegSz, value ? QStringLiteral("1") : QStringLiteral("0"), {}};
  });
}

void TRegIniFile::Write(const QString& section, const QString& name, const TNewValue& newValue) {
  TRegFile file = TRegFile::Load(FFilePath);
  if (!file.Document || !IsSectionName(section)) {
    throw Failure("Failed to create key %1", section);
  }
  const QString sectionPath = FKeyPath + u'\\' + section;
  const bool sectionExisted = file.Document->HasKey(sectionPath);
  if (!IsValueName(name)) {
    throw Failure("Failed to set data for '%1'", name);
  }
  if (!file.Document->HasKeyOrSubkey(FKeyPath)) {
    file.Document->AddKey(FKeyPath);
  }
  file.Document->SetValue(sectionPath, name, newValue(file.Document->Value(sectionPath, name)));
  if (!file.Save(FFilePath)) {
    throw sectionExisted ? Failure("Failed to set data for '%1'", name)
                         : Failure("Failed to create key %1", section);
  }
}

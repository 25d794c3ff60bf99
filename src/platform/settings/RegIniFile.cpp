#include "RegIniFile.h"

#include <stdio.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <vector>

#include "IntegerText.h"
#include "RegFile.h"
#include "SettingsLock.h"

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
  const TSettingsLock lock(FFilePath);
  TRegFile file = TRegFile::Load(FFilePath);
  if (file.Document && !file.Document->HasKeyOrSubkey(FKeyPath)) {
    file.Document->AddKey(FKeyPath);
    // A key that cannot be made is no error here: reads then give their defaults and writes fail.
    static_cast<void>(file.Save(FFilePath));
  }
}

TRegIniFile::~TRegIniFile() = default;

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

// What a write holds while an update runs: the file as read under the lock and the document after each
// write, with the message its write gives when that document cannot be stored.
struct TRegIniFile::TUpdate {
  explicit TUpdate(const QString& path) : Lock(path), File(TRegFile::Load(path)) {}

  struct TStep {
    TRegDocument Document;
    std::string Failure;
  };
  TSettingsLock Lock;
  TRegFile File;
  std::vector<TStep> Steps;
};

void TRegIniFile::Update(const std::function<void()>& writes) {
  if (FUpdate) {
    writes();
    return;
  }
  FUpdate = std::make_unique<TUpdate>(FFilePath);
  struct TEnd {
    std::unique_ptr<TUpdate>& Update;
    ~TEnd() { Update.reset(); }
  } const end{FUpdate};
  try {
    writes();
  } catch (const ERegistryException&) {
    // The writes before the failing one are stored all the same.
    StoreSteps();
    throw;
  }
  StoreSteps();
}

void TRegIniFile::StoreSteps() {
  std::vector<TUpdate::TStep>& steps = FUpdate->Steps;
  // A file that cannot take all writes (a full disk) keeps as many of the first ones as it can; the
  // message names the first write left out.
  for (size_t count = steps.size(); count > 0; --count) {
    TRegFile file = FUpdate->File;
    file.Document = steps[count - 1].Document;
    if (file.Save(FFilePath)) {
      if (count < steps.size()) {
        throw ERegistryException(steps[count].Failure);
      }
      return;
    }
  }
  if (!steps.empty()) {
    throw ERegistryException(steps.front().Failure);
  }
}

void TRegIniFile::Write(const QString& section, const QString& name, const TNewValue& newValue) {
  if (!FUpdate) {
    Update([&] { Write(section, name, newValue); });
    return;
  }
  TRegFile& file = FUpdate->File;
  if (!file.Document) {
    throw ERegistryException(SetAsideUnreadable(Failure("Failed to create key %1", section).what()));
  }
  if (!IsSectionName(section)) {
    throw Failure("Failed to create key %1", section);
  }
  TRegDocument document = FUpdate->Steps.empty() ? *file.Document : FUpdate->Steps.back().Document;
  const QString sectionPath = FKeyPath + u'\\' + section;
  // Stored with the writes before it, this one finds the section when one of them made it.
  const bool sectionExisted = document.HasKey(sectionPath);
  if (!IsValueName(name)) {
    throw Failure("Failed to set data for '%1'", name);
  }
  if (!document.HasKeyOrSubkey(FKeyPath)) {
    document.AddKey(FKeyPath);
  }
  document.SetValue(sectionPath, name, newValue(document.Value(sectionPath, name)));
  const ERegistryException failure = sectionExisted ? Failure("Failed to set data for '%1'", name)
                                                    : Failure("Failed to create key %1", section);
  FUpdate->Steps.push_back({std::move(document), failure.what()});
}

std::string TRegIniFile::SetAsideUnreadable(const std::string& message) const {
  const TRegFile& file = FUpdate->File;
  const QString target = SettingsTarget(FFilePath);
  QString text =
      QString::fromStdString(message) +
      QStringLiteral(".\n\nФайл настроек \"%1\" не удалось прочитать: %2.").arg(target, file.Problem);
  const QFileInfo info(target);
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
  const auto asideName = [&](const QString& suffix) {
    return info.absolutePath() + u'/' + info.fileName() + u'.' + stamp + suffix + QStringLiteral(".bad");
  };
  QString aside = asideName(QString());
  for (int i = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++i) {
    aside = asideName(u'-' + QString::number(i));
  }
  if (::rename(QFile::encodeName(target).constData(), QFile::encodeName(aside).constData()) != 0) {
    return (text + QStringLiteral(" Отложить его в сторону не удалось, он оставлен как есть.")).toStdString();
  }
  text += QStringLiteral(" Он переименован в \"%1\"").arg(QFileInfo(aside).fileName());
  TRegFile fresh{TRegDocument()};
  fresh.Document->AddKey(FKeyPath);
  text += fresh.Save(FFilePath) ? QStringLiteral(", вместо него начат новый файл.")
                                : QStringLiteral(", новый файл записать не удалось.");
  return text.toStdString();
}

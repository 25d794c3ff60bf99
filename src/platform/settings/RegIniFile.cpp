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
  // What became of an unreadable file that this update moved aside, in Russian; empty when none was.
  QString SetAside{};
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
  // The user made the file read-only to keep it as it is: nothing to write and nothing to say.
  if (IsReadOnlySettings(FFilePath)) {
    return;
  }
  std::optional<std::string> failure;
  try {
    writes();
  } catch (const ERegistryException& e) {
    failure = e.what();
  }
  // The writes before a failing one are stored all the same; one that cannot be stored fails first.
  if (std::optional<std::string> unstored = StoreSteps()) {
    failure = std::move(unstored);
  }
  const QString& aside = FUpdate->SetAside;
  if (!aside.isEmpty()) {
    throw ERegistryException(
        failure ? *failure + ".\n\n" + aside.toStdString() + ", вместо него начат новый файл."
                : (aside + QStringLiteral(", настройки записаны в новый файл.")).toStdString());
  }
  if (failure) {
    throw ERegistryException(*failure);
  }
}

std::optional<std::string> TRegIniFile::StoreSteps() const {
  const std::vector<TUpdate::TStep>& steps = FUpdate->Steps;
  // A file that cannot take all writes (a full disk) keeps as many of the first ones as it can; the
  // message names the first write left out and why the file could not take it.
  QString reason;
  size_t stored = steps.size();
  for (; stored > 0; --stored) {
    TRegFile file = FUpdate->File;
    file.Document = steps[stored - 1].Document;
    const std::optional<QString> problem = file.Save(FFilePath);
    if (!problem) {
      break;
    }
    reason = *problem;
  }
  if (stored == steps.size()) {
    return std::nullopt;
  }
  return steps[stored].Failure + QStringLiteral(".\n\nФайл настроек \"%1\" не сохранён: %2.")
                                     .arg(SettingsTarget(FFilePath), reason)
                                     .toStdString();
}

void TRegIniFile::Write(const QString& section, const QString& name, const TNewValue& newValue) {
  if (!FUpdate) {
    Update([&] { Write(section, name, newValue); });
    return;
  }
  if (!FUpdate->File.Document) {
    SetAsideUnreadable(Failure("Failed to create key %1", section).what());
  }
  if (!IsSectionName(section)) {
    throw Failure("Failed to create key %1", section);
  }
  TRegDocument document = FUpdate->Steps.empty() ? *FUpdate->File.Document : FUpdate->Steps.back().Document;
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

void TRegIniFile::SetAsideUnreadable(const std::string& failure) const {
  TRegFile& file = FUpdate->File;
  const QString target = SettingsTarget(FFilePath);
  const QString unreadable =
      QStringLiteral("Файл настроек \"%1\" не удалось прочитать: %2.").arg(target, file.Problem);
  // Not ours to move: renaming a device or a folder away would break what else uses it.
  if (IsOtherThanFile(target)) {
    throw ERegistryException(
        failure + ".\n\n" +
        (unreadable + QStringLiteral(" Он оставлен как есть, настройки не сохранены.")).toStdString());
  }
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
    throw ERegistryException(
        failure + ".\n\n" +
        (unreadable + QStringLiteral(" Отложить его в сторону не удалось, он оставлен как есть."))
            .toStdString());
  }
  // The writes of this update go into a fresh file in its place.
  FUpdate->SetAside =
      unreadable + QStringLiteral(" Он переименован в \"%1\"").arg(QFileInfo(aside).fileName());
  file = TRegFile{TRegDocument()};
}

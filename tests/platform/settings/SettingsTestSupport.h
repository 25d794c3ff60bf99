#pragma once
// A fresh settings folder per test, and a way to make writes fail as a full disk does.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

class TSettingsDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    qputenv("XDG_CONFIG_HOME", FDir.path().toUtf8());
  }
  void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }

  QString FilePath() const { return FDir.path() + QStringLiteral("/Quarnel/Lintabo.reg"); }

  void PutFile(const QByteArray& bytes) const {
    ASSERT_TRUE(QDir().mkpath(FDir.path() + QStringLiteral("/Quarnel")));
    QFile file(FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  QByteArray FileBytes() const {
    QFile file(FilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir FDir;
};

// While alive, no file of this process may grow beyond `bytes`: writes past it fail with EFBIG, even for
// root, which no folder permission can stop.
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &FSaved), 0);
    const rlimit limit{bytes, FSaved.rlim_max};
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  ~TFileSizeLimit() { setrlimit(RLIMIT_FSIZE, &FSaved); }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

 private:
  rlimit FSaved{};
};

inline QByteArray RegText(const char* keysAndValues) {
  return QByteArray("Windows Registry Editor Version 5.00\n\n") + keysAndValues;
}

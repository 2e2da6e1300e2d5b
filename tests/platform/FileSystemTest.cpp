#include "platform/FileSystem.h"
#include "support/FaultyFileSystem.h"
#include "support/RealResources.h"
#include "support/UnprivilegedUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>
#include <thread>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

class FileSystemTest : public ::testing::Test {
 protected:
  QString write(const QByteArray& bytes) {
    const QString path = QDir(dir.path()).filePath(QStringLiteral("f.txt"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  QTemporaryDir dir;
  QtFileSystem fs;
};

TEST_F(FileSystemTest, LinesEndAtCrLfOrLoneCrButNotAtLoneLf) {
  const QString path = write("ab\r\ncd\ref\ngh\r\nlast");
  FileError error;
  auto reader = fs.openForReading(path, error);
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->readLine(100, error)->head, "ab");
  EXPECT_EQ(reader->readLine(100, error)->head, "cd");
  EXPECT_EQ(reader->readLine(100, error)->head, "ef\ngh");
  EXPECT_EQ(reader->readLine(100, error)->head, "last");
  EXPECT_FALSE(reader->readLine(100, error).has_value());
  EXPECT_EQ(error.code, FileErrorCode::EndOfFile);
}

TEST_F(FileSystemTest, LongLineKeepsOnlyItsHeadButCountsItsLength) {
  const QString path = write(QByteArray(100000, '7'));
  FileError error;
  auto reader = fs.openForReading(path, error);
  const auto line = reader->readLine(11, error);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->head, QByteArray(11, '7'));
  EXPECT_EQ(line->length, 100000);
}

// A folder is made with the folders above it, or the system says why it cannot be.
TEST_F(FileSystemTest, CreateFolderMakesTheWholePathOrSaysWhy) {
  FileError error;
  const QString nested = QDir(dir.path()).filePath(QStringLiteral("a/b/c"));
  ASSERT_TRUE(fs.createFolder(nested, error));
  EXPECT_TRUE(QFileInfo(nested).isDir());
  EXPECT_TRUE(fs.createFolder(nested, error));  // already there

  const QString underAFile = write("x") + QStringLiteral("/sub");
  EXPECT_FALSE(fs.createFolder(underAFile, error));
  EXPECT_EQ(error.description, qt_error_string(ENOTDIR));

  const QString readOnly = QDir(dir.path()).filePath(QStringLiteral("ro"));
  ASSERT_TRUE(QDir().mkpath(readOnly));
  ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0555), 0);
  {
    UnprivilegedUser unprivileged;
    if (unprivileged.active()) {
      EXPECT_FALSE(fs.createFolder(readOnly + QStringLiteral("/new/deeper"), error));
      EXPECT_EQ(error.description, qt_error_string(EACCES));
    }
  }
  ::chmod(QFile::encodeName(readOnly).constData(), 0755);
}

TEST_F(FileSystemTest, MissingFileReportsThePlatformsError) {
  FileError error;
  EXPECT_FALSE(fs.openForReading(QDir(dir.path()).filePath(QStringLiteral("none")), error));
  EXPECT_NE(error.code, 0);
  EXPECT_FALSE(error.description.isEmpty());
}

TEST_F(FileSystemTest, FailedWriteLeavesThePreviousFileIntact) {
  const QString path = write("old content");
  FaultyFileSystem faulty;
  faulty.failWriteNumber = 2;
  FileError error;
  {
    auto writer = faulty.openForWriting(path, error);
    ASSERT_TRUE(writer);
    EXPECT_TRUE(writer->write("new ", error));
    EXPECT_FALSE(writer->write("content", error));
    EXPECT_EQ(error.code, 28);
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "old content");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("f.txt")});
}

TEST_F(FileSystemTest, CommitReplacesTheFile) {
  const QString path = write("old");
  FileError error;
  auto writer = fs.openForWriting(path, error);
  ASSERT_TRUE(writer->write("new\r\n", error));
  ASSERT_TRUE(writer->commit(error));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "new\r\n");
}

TEST_F(FileSystemTest, CommitAllReplacesEveryFileOrNone) {
  QStringList paths;
  for (const char* name : {"a.d09", "b.d09", "c.d09"})
    paths.append(QDir(dir.path()).filePath(QString::fromLatin1(name)));
  // A link in the set is saved as a single save saves it: the file it points to is replaced.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("linked")));
  const QString linked = QDir(dir.path()).filePath(QStringLiteral("linked/b.d09"));
  ASSERT_TRUE(QFile::link(linked, paths[1]));
  for (const QString& path : {paths[0], linked, paths[2]}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
  }
  // A set keeps each file's permissions, as a single save does.
  ASSERT_EQ(::chmod(QFile::encodeName(paths[2]).constData(), 0604), 0);
  const auto commitAll = [&](FileSystem& files, const QByteArray& content) {
    std::vector<std::unique_ptr<FileWriter>> writers;
    std::vector<FileWriter*> all;
    FileError error;
    for (const QString& path : paths) {
      writers.push_back(files.openForWritingInASet(path, error));
      EXPECT_TRUE(writers.back() && writers.back()->write(content, error));
      all.push_back(writers.back().get());
    }
    return files.commitAll(all, error);
  };
  const auto contents = [&] {
    QByteArrayList all;
    for (const QString& path : paths) {
      QFile file(path);
      all.append(file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>");
    }
    return all;
  };

  // The last file fails to reach the disk: the two before it stay as they were too.
  FaultyFileSystem faulty;
  faulty.failSyncNumber = 3;
  EXPECT_EQ(commitAll(faulty, "new"), std::optional<size_t>(2));
  EXPECT_EQ(contents(), QByteArrayList({"old", "old", "old"}));
  EXPECT_EQ(
      QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
      QStringList({QStringLiteral("a.d09"), QStringLiteral("b.d09"), QStringLiteral("c.d09")}));

  EXPECT_EQ(commitAll(fs, "new"), std::nullopt);
  EXPECT_EQ(contents(), QByteArrayList({"new", "new", "new"}));
  struct stat kept {};
  ASSERT_EQ(::stat(QFile::encodeName(paths[2]).constData(), &kept), 0);
  EXPECT_EQ(kept.st_mode & 07777, 0604u);

  // A new file gets the permissions a single save gives it; no temporary file is left.
  const QString single = QDir(dir.path()).filePath(QStringLiteral("single.d09"));
  FileError error;
  auto writer = fs.openForWriting(single, error);
  ASSERT_TRUE(writer && writer->write("new", error) && writer->commit(error));
  paths.append(QDir(dir.path()).filePath(QStringLiteral("d.d09")));
  EXPECT_EQ(commitAll(fs, "newer"), std::nullopt);
  EXPECT_EQ(contents(), QByteArrayList({"newer", "newer", "newer", "newer"}));
  EXPECT_EQ(QFileInfo(paths[3]).permissions(), QFileInfo(single).permissions());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList({QStringLiteral("a.d09"), QStringLiteral("b.d09"), QStringLiteral("c.d09"),
                         QStringLiteral("d.d09"), QStringLiteral("single.d09")}));
  EXPECT_TRUE(QFileInfo(paths[1]).isSymLink());
  EXPECT_EQ(QDir(QFileInfo(linked).path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("b.d09")});
}

// The real adapter against real resources: a full disk, a file-size limit, a folder the
// operator may not write to.

// As text, so a failure shows the two contents legibly.
std::string contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<unreadable>";
}

void putFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

void setMode(const QString& path, mode_t mode) {
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

QStringList entries(const QString& dir) {
  return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDir::Name);
}

// Where a save stopped, with the failure's code and description.
QByteArray failure(const char* where, const FileError& error) {
  return QByteArray(where) + " failed: " + QByteArray::number(error.code) + " " +
         error.description.toUtf8();
}

// A save as the program files and the configuration file do it: line by line, then the
// commit. Tells where it stopped, with the failure's code and description.
QByteArray save(const QString& path, const QByteArray& content) {
  QtFileSystem fs;
  FileError error;
  const auto failed = [&error](const char* where) { return failure(where, error); };
  auto writer = fs.openForWriting(path, error);
  if (!writer) return failed("open");
  for (qsizetype at = 0; at < content.size(); at += 13)
    if (!writer->write(content.mid(at, 13), error)) return failed("write");
  if (!writer->commit(error)) return failed("commit");
  return "saved";
}

// The same save as the one file of a set committed together.
QByteArray saveInASet(const QString& path, const QByteArray& content) {
  QtFileSystem fs;
  FileError error;
  const auto failed = [&error](const char* where) { return failure(where, error); };
  auto writer = fs.openForWritingInASet(path, error);
  if (!writer) return failed("open");
  for (qsizetype at = 0; at < content.size(); at += 13)
    if (!writer->write(content.mid(at, 13), error)) return failed("write");
  if (fs.commitAll({writer.get()}, error)) return failed("commit");
  return "saved";
}

// 25 lines of 13 bytes, like a program file.
QByteArray programContent() {
  QByteArray content;
  for (int k = 0; k < 25; ++k) content += QByteArray::number(10 + k) + ":01:02:05\r\n";
  return content;
}

void expectRefusedAndUntouched(const std::optional<QByteArray>& outcome, const QString& dir,
                               const QString& path, const QByteArray& before,
                               const QStringList& entriesBefore) {
  ASSERT_TRUE(outcome.has_value()) << "the saving process did not finish";
  EXPECT_TRUE(outcome->startsWith("write failed") || outcome->startsWith("commit failed"))
      << outcome->toStdString();
  EXPECT_FALSE(outcome->contains("failed: 0 ")) << "a failure without the system's reason";
  EXPECT_EQ(contentOf(path), before.toStdString()) << "the previous file changed";
  EXPECT_EQ(entries(dir), entriesBefore) << "a stray file was left";
}

TEST(RealFileSystem, FileSizeLimitFailsTheSaveAndKeepsThePreviousFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("old.d09"));
  const QByteArray before(200, 'o');
  putFile(path, before);
  for (const auto saving : {save, saveInASet}) {
    SCOPED_TRACE(saving == save ? "alone" : "in a set");
    // 100 bytes take the first lines and stop the eighth in the middle.
    const auto outcome = runWithFileSizeLimit(100, [&] { return saving(path, programContent()); });
    expectRefusedAndUntouched(outcome, dir.path(), path, before, {QStringLiteral("old.d09")});
  }
}

TEST(RealFileSystem, FullDiskFailsTheSaveAndKeepsThePreviousFile) {
  SmallTmpfs disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  const QString path = disk.filePath(QStringLiteral("old.d09"));
  const QByteArray before = QByteArray("previous program\r\n").repeated(20);
  putFile(path, before);
  QString error;
  ASSERT_TRUE(disk.fill(QStringLiteral("filler"), error)) << error.toStdString();
  const QStringList entriesBefore = entries(disk.path());

  for (const auto saving : {save, saveInASet}) {
    SCOPED_TRACE(saving == save ? "alone" : "in a set");
    const std::optional<QByteArray> outcome = saving(path, programContent());
    expectRefusedAndUntouched(outcome, disk.path(), path, before, entriesBefore);
    EXPECT_TRUE(outcome->contains("No space left on device")) << outcome->toStdString();
  }
}

// A set holds what is written until it is committed, so a disk that fills up fails the
// commit: the third file finds no room, and every previous file stays, with no temporary
// file left.
TEST(RealFileSystem, FullDiskAtTheCommitOfASetKeepsEveryPreviousFile) {
  SmallTmpfs disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  QStringList paths;
  for (const char* name : {"a.d09", "b.d09", "c.d09"}) {
    paths.append(disk.filePath(QString::fromLatin1(name)));
    putFile(paths.last(), "old");
  }
  const QByteArray content(8192, 'n');
  const QString room = disk.filePath(QStringLiteral("room"));
  putFile(room, content.repeated(2));
  QString fillError;
  ASSERT_TRUE(disk.fill(QStringLiteral("filler"), fillError)) << fillError.toStdString();
  ASSERT_TRUE(QFile::remove(room));
  const QStringList entriesBefore = entries(disk.path());

  QtFileSystem fs;
  FileError error;
  std::vector<std::unique_ptr<FileWriter>> writers;
  std::vector<FileWriter*> all;
  for (const QString& path : paths) {
    writers.push_back(fs.openForWritingInASet(path, error));
    ASSERT_TRUE(writers.back()) << error.description.toStdString();
    ASSERT_TRUE(writers.back()->write(content, error)) << error.description.toStdString();
    all.push_back(writers.back().get());
  }
  EXPECT_EQ(fs.commitAll(all, error), std::optional<size_t>(2));
  EXPECT_TRUE(error.description.contains(QStringLiteral("No space left on device")))
      << error.description.toStdString();
  for (const QString& path : paths) EXPECT_EQ(contentOf(path), "old") << path.toStdString();
  EXPECT_EQ(entries(disk.path()), entriesBefore) << "a stray file was left";
  // A writer of the failed set does not replace its file later either.
  EXPECT_FALSE(all[0]->commit(error));
  EXPECT_EQ(contentOf(paths[0]), "old");
}

// The operator may write the file but not the folder it is in: no temporary file can be
// made beside it, so the file itself is rewritten. A file he may not write is refused when
// it is opened, even where the folder would let him replace it.
TEST(RealFileSystem, ReadOnlyFolderSavesOverAWritableFileOnly) {
  struct Case {
    const char* name;
    mode_t folderMode;
    mode_t fileMode;
    bool saves;
  };
  const Case cases[] = {{"writable file", 0555, 0666, true},
                        {"read-only file", 0555, 0444, false},
                        {"read-only file in a writable folder", 0777, 0444, false}};
  for (const Case& c : cases)
    for (const auto saving : {save, saveInASet}) {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(saving == save ? "alone" : "in a set");
      QTemporaryDir dir;
      const QString path = dir.filePath(QStringLiteral("old.d09"));
      // Longer than the new content, so a rewrite in place must also cut the file short.
      const QByteArray before(1000, 'o');
      putFile(path, before);
      setMode(path, c.fileMode);
      setMode(dir.path(), c.folderMode);
      std::optional<QByteArray> outcome;
      {
        UnprivilegedUser unprivileged;
        if (!unprivileged.active()) {
          setMode(dir.path(), 0755);
          GTEST_SKIP() << unprivileged.skipReason().toStdString();
        }
        outcome = saving(path, programContent());
      }
      setMode(dir.path(), 0755);
      if (c.saves) {
        EXPECT_EQ(outcome->toStdString(), "saved");
        EXPECT_EQ(contentOf(path), programContent().toStdString());
      } else {
        EXPECT_TRUE(outcome->startsWith("open failed")) << outcome->toStdString();
        EXPECT_FALSE(outcome->contains("failed: 0 "));
        EXPECT_EQ(contentOf(path), before.toStdString());
      }
      EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("old.d09")});
    }
}

// Rewritten in place on a full disk, a longer file fails and gets its old bytes back into
// the blocks it held; a shorter one fits in them and is saved.
TEST(RealFileSystem, ReadOnlyFolderOnAFullDiskKeepsThePreviousFile) {
  SmallTmpfs disk;  // its root folder belongs to root, who alone may write it
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  const QString path = disk.filePath(QStringLiteral("old.d09"));
  const QByteArray before(4096, 'o');  // one whole block
  putFile(path, before);
  setMode(path, 0666);
  QString error;
  ASSERT_TRUE(disk.fill(QStringLiteral("filler"), error)) << error.toStdString();
  const QStringList entriesBefore = entries(disk.path());

  UnprivilegedUser unprivileged;
  if (!unprivileged.active()) GTEST_SKIP() << unprivileged.skipReason().toStdString();
  const std::optional<QByteArray> longer = save(path, QByteArray(4096 + 100, 'n'));
  expectRefusedAndUntouched(longer, disk.path(), path, before, entriesBefore);
  EXPECT_TRUE(longer->contains("No space left on device")) << longer->toStdString();

  EXPECT_EQ(save(path, programContent()).toStdString(), "saved");
  EXPECT_EQ(contentOf(path), programContent().toStdString());
}

QByteArray nameOf(const QString& path) { return QFile::encodeName(path); }

// A pipe or a FIFO tells of its end only when a read returns nothing; before its first
// read nothing has arrived yet.
TEST(RealFileSystem, FifoIsReadToItsEnd) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("fifo"));
  ASSERT_EQ(::mkfifo(nameOf(path).constData(), 0600), 0);
  // The writer comes after the reader has opened, as a shell's pipeline starts.
  std::thread writer([&path] {
    const int writing = ::open(nameOf(path).constData(), O_WRONLY);
    if (writing < 0) return;
    [[maybe_unused]] const ssize_t written = ::write(writing, "ab\r\ncd", 6);
    ::close(writing);
  });
  QtFileSystem fs;
  FileError error;
  auto reader = fs.openForReading(path, error);
  ASSERT_TRUE(reader) << error.description.toStdString();
  const auto first = reader->readLine(100, error);
  ASSERT_TRUE(first) << error.description.toStdString();
  EXPECT_EQ(first->head, "ab");
  EXPECT_EQ(reader->readLine(100, error)->head, "cd");
  EXPECT_FALSE(reader->readLine(100, error));
  EXPECT_EQ(error.code, FileErrorCode::EndOfFile);
  writer.join();
}

// A device node or a FIFO as the target is written into, never replaced by a file: as root,
// a device replaced would be gone from the system.
TEST(RealFileSystem, DeviceNodeAndFifoAreWrittenStraightThrough) {
  QTemporaryDir dir;
  const QString node = dir.filePath(QStringLiteral("null"));
  if (::mknod(nameOf(node).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
    GTEST_SKIP() << "no device node can be made here: " << qt_error_string(errno).toStdString();
  const QString fifo = dir.filePath(QStringLiteral("fifo"));
  ASSERT_EQ(::mkfifo(nameOf(fifo).constData(), 0600), 0);
  const int reading = ::open(nameOf(fifo).constData(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reading, 0);

  for (const auto saving : {save, saveInASet}) {
    EXPECT_EQ(saving(node, programContent()).toStdString(), "saved");
    EXPECT_EQ(saving(fifo, programContent()).toStdString(), "saved");
  }

  QByteArray received(4096, '\0');
  const ssize_t count = ::read(reading, received.data(), received.size());
  ::close(reading);
  EXPECT_EQ(received.left(std::max<ssize_t>(count, 0)), programContent().repeated(2));
  struct stat info {};
  ASSERT_EQ(::stat(nameOf(node).constData(), &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
  EXPECT_EQ(info.st_rdev, makedev(1, 3));
  ASSERT_EQ(::stat(nameOf(fifo).constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_EQ(entries(dir.path()), (QStringList{QStringLiteral("fifo"), QStringLiteral("null")}));
}

// A file shared through its group stays in that group when saved: by its owner, a member
// of the group, and by root, who keeps the owner too.
TEST(RealFileSystem, SavedFileKeepsItsOwnerAndGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  const group* usersGroup = getgrnam("users");
  const passwd* nobodyUser = getpwnam("nobody");
  if (!usersGroup || !nobodyUser) GTEST_SKIP() << "no group \"users\" or user \"nobody\"";
  // Copied: the next look-up of a user overwrites what these point to.
  const gid_t users = usersGroup->gr_gid;
  const uid_t nobody = nobodyUser->pw_uid;
  for (const bool byOwner : {true, false})
    for (const auto saving : {save, saveInASet}) {
      SCOPED_TRACE(byOwner ? "by its owner" : "by root");
      SCOPED_TRACE(saving == save ? "alone" : "in a set");
      QTemporaryDir dir;
      const QString path = dir.filePath(QStringLiteral("old.d09"));
      putFile(path, "old");
      ASSERT_EQ(::chown(nameOf(path).constData(), nobody, users), 0);
      ASSERT_EQ(::chown(nameOf(dir.path()).constData(), nobody, users), 0);
      setMode(path, 0640);
      std::optional<UnprivilegedUser> owner;
      if (byOwner) {
        owner.emplace(std::vector<gid_t>{users});
        if (!owner->active()) GTEST_SKIP() << owner->skipReason().toStdString();
      }
      EXPECT_EQ(saving(path, programContent()).toStdString(), "saved");
      owner.reset();
      struct stat info {};
      ASSERT_EQ(::stat(nameOf(path).constData(), &info), 0);
      EXPECT_EQ(info.st_uid, nobody);
      EXPECT_EQ(info.st_gid, users);
      EXPECT_EQ(info.st_mode & 07777, 0640u);
      EXPECT_EQ(contentOf(path), programContent().toStdString());
    }
}

// In a sticky folder (like /tmp) only a file's owner may replace it; another user whom the
// file lets write has it rewritten in place, and one whom it does not is refused with the
// system's reason.
TEST(RealFileSystem, StickyFolderSavesOverAnotherUsersWritableFileOnly) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  const passwd* daemonUser = getpwnam("daemon");
  if (!daemonUser) GTEST_SKIP() << "no user \"daemon\" to own the file";
  // Copied: the next look-up of a user overwrites what this points to.
  const uid_t daemon = daemonUser->pw_uid;
  const gid_t daemonGroup = daemonUser->pw_gid;
  const struct {
    const char* name;
    mode_t fileMode;
    bool saves;
  } cases[] = {{"writable file", 0666, true}, {"read-only file", 0644, false}};
  for (const auto& c : cases)
    for (const auto saving : {save, saveInASet}) {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(saving == save ? "alone" : "in a set");
      QTemporaryDir dir;
      setMode(dir.path(), 01777);
      const QString path = dir.filePath(QStringLiteral("old.d09"));
      const QByteArray before(1000, 'o');
      putFile(path, before);
      ASSERT_EQ(::chown(nameOf(path).constData(), daemon, daemonGroup), 0);
      setMode(path, c.fileMode);
      std::optional<QByteArray> outcome;
      {
        UnprivilegedUser other;
        if (!other.active()) GTEST_SKIP() << other.skipReason().toStdString();
        outcome = saving(path, programContent());
      }
      if (c.saves) {
        EXPECT_EQ(outcome->toStdString(), "saved");
        EXPECT_EQ(contentOf(path), programContent().toStdString());
      } else {
        EXPECT_TRUE(outcome->contains("failed: ")) << outcome->toStdString();
        EXPECT_FALSE(outcome->contains("failed: 0 "));
        EXPECT_EQ(contentOf(path), before.toStdString());
      }
      struct stat info {};
      ASSERT_EQ(::stat(nameOf(path).constData(), &info), 0);
      EXPECT_EQ(info.st_uid, daemon);
      EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("old.d09")});
    }
}

}  // namespace

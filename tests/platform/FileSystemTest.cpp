#include "platform/FileSystem.h"
#include "support/FaultyFileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

}  // namespace

#include "platform/Files.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace bx::test {
namespace {

TEST(FileSet, PutsBackIntoTheFileThatALinkNamesWithThePermissionsItHad) {
    const QTemporaryDir folder;
    const auto path = [&](const char* name) { return folder.filePath(name); };
    writeFile(path("backup"), "uit de backup");
    writeFile(path("live"), "van nu");
    QFile::setPermissions(path("live"), QFile::ReadOwner | QFile::WriteOwner);
    QFile::link(path("live"), path("link"));
    {
        FileSet set(path("note"), {{path("backup"), path("link"), {}}});
        set.copy(0);
        set.place();
    }
    EXPECT_TRUE(QFileInfo(path("link")).isSymLink());
    EXPECT_EQ(readFile(path("live")), "uit de backup");
    EXPECT_FALSE(QFile::permissions(path("live")) & (QFile::ReadGroup | QFile::ReadOther)) << "the practice's own";
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                testing::ElementsAre("backup", "link", "live"));
}

}  // namespace
}  // namespace bx::test

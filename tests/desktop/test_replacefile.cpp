// Saving a file in one step: its name holds the complete earlier file or the complete new one,
// whatever fails or stops the writing part way, and a name that is no plain file is left alone.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "filelimit.h"
#include "replacefile.h"

namespace {

using writer = std::function<bool(QIODevice&)>;

// A report's worth of text each, far more than a limit of 8 KB lets through.
const QByteArray earlier = QByteArray("an earlier report, complete\r\n").repeated(2000);
// At 26 bytes a line this comes to 52000 bytes against 58000 in the earlier text, so a save that
// wrote over the old file without shortening it would leave 6000 old bytes at the end and fail the
// comparison.
const QByteArray later = QByteArray("the report saved over it\r\n").repeated(2000);

QByteArray readall(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

writer writes(const QByteArray& bytes)
{
    return [bytes](QIODevice& f) { return f.write(bytes) == bytes.size(); };
}

// lstat looks at the name itself, so a link is reported as a link. A name that is not there gives
// 0, which matches no file type.
mode_t modeof(const QString& path)
{
    struct stat st {};
    return lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

class ReplaceFileTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Put there as an earlier save left it, without the code under test.
    void put(const QString& file, const QByteArray& bytes) const
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // What the folder holds: a file being written never stays behind.
    QString entries() const
    {
        // Hidden adds names that start with a dot and System adds pipes and dangling links, so
        // such leftovers are listed too. Sorting by name lets the joined text be compared as a
        // whole.
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)
            .join(u", ");
    }

    QTemporaryDir dir;
};

TEST_F(ReplaceFileTest, ReplacesTheFileKeepingItsPermissionsAndLinks)
{
    const QString file = path("report.doc");
    // The umask belongs to the whole process, so it is put back before an assertion can end the
    // test. With 027, a file asked for with 0666 comes out as 0640.
    const mode_t mask = umask(027);
    const bool made = replacefile(file, writes(earlier));
    umask(mask);
    ASSERT_TRUE(made);
    EXPECT_EQ(readall(file), earlier);
    EXPECT_EQ(modeof(file) & 0777, 0640u) << "a new file's permissions come from the umask";

    ASSERT_EQ(chmod(QFile::encodeName(file).constData(), 0604), 0);
    ASSERT_TRUE(replacefile(file, writes(later)));
    EXPECT_EQ(readall(file), later);
    EXPECT_EQ(modeof(file) & 0777, 0604u) << "the earlier file's permissions stay";

    ASSERT_TRUE(QFile::link(file, path("link.doc")));
    ASSERT_TRUE(replacefile(path("link.doc"), writes(earlier)));
    EXPECT_TRUE(S_ISLNK(modeof(path("link.doc")))) << "the link is written through, not replaced";
    EXPECT_EQ(readall(file), earlier);
    EXPECT_EQ(entries(), "link.doc, report.doc");
}

TEST_F(ReplaceFileTest, AWriteThatFailsPartWayLeavesTheEarlierFileWhole)
{
    struct failcase {
        const char* name;
        bool earlierthere;
        rlim_t limit; // bytes a file may grow to
        writer write;
    };
    // The failures come at different points. The 10000 bytes under a limit of 4096 may still fit
    // in Qt's write buffer, where write() succeeds and the failure comes out only on flushing.
    const failcase cases[] = {
        {"the disk fills part way over an earlier file", true, 8192, writes(later)},
        {"the disk fills part way on a new name", false, 8192, writes(later)},
        {"the disk takes nothing", true, 0, writes(later)},
        {"the disk fills as the last bytes go out", true, 4096, writes(later.left(10000))},
        // As giflib writes its last byte: in small pieces, and the count of one not looked at.
        {"the writer misses a failed write", true, 8192,
         [](QIODevice& f) {
             // The counts are dropped and the writer claims success, so replacefile has to learn
             // of the failure from the device.
             for (qsizetype at = 0; at < later.size(); at += 100)
                 static_cast<void>(f.write(later.mid(at, 100)));
             return true;
         }},
        {"the writer gives up part way", true, RLIM_INFINITY,
         [](QIODevice& f) { return static_cast<void>(f.write(later.left(later.size() / 2))), false; }},
    };
    for (const failcase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path("report.doc");
        QFile::remove(file);
        if (c.earlierthere)
            put(file, earlier);
        {
            // The limit object lives for this block alone, because put() writes 58000 bytes before
            // it and the last save needs 52000 after it.
            const filelimit disk(c.limit);
            ASSERT_TRUE(disk.set());
            EXPECT_FALSE(replacefile(file, c.write));
        }
        if (c.earlierthere) {
            EXPECT_EQ(readall(file), earlier);
            EXPECT_EQ(entries(), "report.doc");
        } else {
            EXPECT_EQ(entries(), "");
        }
    }
    // The same save with room enough.
    EXPECT_TRUE(replacefile(path("report.doc"), writes(later)));
    EXPECT_EQ(readall(path("report.doc")), later);
}

TEST_F(ReplaceFileTest, AProgramKilledWhileWritingLeavesTheEarlierFileWhole)
{
    const QString file = path("report.doc");
    put(file, earlier);
    // The child writes to `up` once it has put out half the report. The parent never writes to
    // `down`, so the child's read there blocks until the kill.
    int up[2] = {-1, -1}, down[2] = {-1, -1};
    ASSERT_EQ(pipe(up), 0);
    ASSERT_EQ(pipe(down), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Half the new report is on the disk when the program dies.
        static_cast<void>(replacefile(file, [&](QIODevice& f) {
            char c = 'w';
            // flush() hands the 26000 bytes from Qt's buffer to the system; without it they could
            // still be in the child's memory when the kill comes.
            const bool half = f.write(later.left(later.size() / 2)) > 0 && static_cast<QFileDevice&>(f).flush();
            if (write(up[1], &c, 1) == 1 && half)
                (void)!read(down[0], &c, 1); // until killed
            return true;
        }));
        // _exit keeps a child that gets this far from going on with the tests or running the
        // parent's exit handlers.
        _exit(0);
    }
    char c = 0;
    const bool writing = read(up[0], &c, 1) == 1;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    for (int fd : {up[0], up[1], down[0], down[1]})
        close(fd);
    ASSERT_TRUE(writing);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child had written half and was waiting";
    // The report alone is compared here, not the folder's entries, since a killed process cannot
    // clear away what it was writing.
    EXPECT_EQ(readall(file), earlier);
}

TEST_F(ReplaceFileTest, AFolderThatTakesNoNewFileKeepsTheEarlierOne)
{
    const QString file = path("report.doc");
    put(file, earlier);
    const QByteArray folder = QFile::encodeName(dir.path());
    ASSERT_EQ(chmod(folder.constData(), 0555), 0);
    QFile probe(path("probe"));
    // Permissions do not bind root, so a trial open finds out whether the folder really refuses,
    // and the save runs only when it does.
    const bool refuses = !probe.open(QIODevice::WriteOnly);
    const bool saved = refuses && replacefile(file, writes(later));
    // Writing is allowed again before an assertion or a skip can leave the test, so that the
    // temporary folder can be emptied and removed.
    chmod(folder.constData(), 0755);
    if (!refuses)
        GTEST_SKIP() << "this user writes into read-only folders (root)";
    EXPECT_FALSE(saved);
    EXPECT_EQ(readall(file), earlier);
}

TEST_F(ReplaceFileTest, ANameThatIsNoPlainFileIsNeitherWaitedOnNorReplaced)
{
    struct namecase {
        const char* name;
        std::function<bool(const QByteArray&)> make;
        mode_t kind;
    };
    const namecase cases[] = {
        {"pipe", [](const QByteArray& p) { return mkfifo(p.constData(), 0644) == 0; }, S_IFIFO},
        {"folder", [](const QByteArray& p) { return mkdir(p.constData(), 0755) == 0; }, S_IFDIR},
    };
    for (const namecase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = path(c.name);
        ASSERT_TRUE(c.make(QFile::encodeName(name)));
        auto saving = std::async(std::launch::async, [&] { return replacefile(name, writes(later)); });
        // Opening a pipe that no one reads would wait for ever: a reader ends such a wait.
        int reader = -1;
        if (saving.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            // O_NONBLOCK lets this open return at once, and a reader on the pipe releases a writer
            // stuck in open(). Without it get() below would wait as long as the save does.
            reader = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK);
            ADD_FAILURE() << "the save waited on the " << c.name;
        }
        EXPECT_FALSE(saving.get());
        if (reader >= 0)
            close(reader);
        EXPECT_EQ(modeof(name) & S_IFMT, c.kind);
        EXPECT_EQ(entries(), c.name);
        // rmdir clears the folder and remove clears the pipe; the call that does not fit just
        // fails. The next case expects its own name to be the folder's one entry.
        QDir().rmdir(name);
        QFile::remove(name);
    }
}

} // namespace

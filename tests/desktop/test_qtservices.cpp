// The services done with Qt: single-instance lock, settings store, screen, clock, message box.
#include <QDir>
#include <QFileInfo>
#include <QHostInfo>
#include <QLocale>
#include <QLockFile>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

#include "numtext.h"
#include "qtenv.h"
#include "qtservices.h"

namespace {

// Another copy of the program: a child process that takes the lock and keeps it until it dies,
// without giving it back.
class othercopy {
public:
    explicit othercopy(const QString& path)
    {
        if (pipe(up_) != 0 || pipe(down_) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            auto* lock = new QLockFile(path); // never unlocked: the child dies holding it
            const char took = lock->tryLock(0) ? 'y' : 'n';
            char c = 0;
            if (write(up_[1], &took, 1) == 1)
                (void)!read(down_[0], &c, 1);
            _exit(0);
        }
        char took = 0;
        holds = pid_ > 0 && read(up_[0], &took, 1) == 1 && took == 'y';
    }
    ~othercopy() { die(); }
    othercopy(const othercopy&) = delete;
    othercopy& operator=(const othercopy&) = delete;

    void die()
    {
        if (pid_ <= 0)
            return;
        const char go = 'q';
        (void)!write(down_[1], &go, 1);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        for (int fd : {up_[0], up_[1], down_[0], down_[1]})
            close(fd);
    }

    bool holds = false;

private:
    pid_t pid_ = -1;
    int up_[2] = {-1, -1}, down_[2] = {-1, -1};
};

void writefile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray readfile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The process a lock file names; 0 when it names none.
qint64 lockpid(const QString& path)
{
    qint64 pid = 0;
    QString host, app;
    return QLockFile(path).getLockInfo(&pid, &host, &app) ? pid : 0;
}

// A copy of the program's services whose lock lies in a folder of the test's own.
class LockTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    std::unique_ptr<qtservices> copy()
    {
        auto svc = std::make_unique<qtservices>();
        svc->lockpath = path;
        return svc;
    }

    QTemporaryDir dir;
    const QString path = dir.filePath("tidewell.lock");
};

TEST_F(LockTest, OnlyTheFirstCopyClaimsTheProgram)
{
    const auto first = copy(), second = copy();
    EXPECT_FALSE(first->anotherinstance());
    EXPECT_FALSE(first->anotherinstance()); // asking again does not see itself as another copy
    EXPECT_TRUE(second->anotherinstance());
}

TEST_F(LockTest, ALiveCopyHoldsTheProgram)
{
    othercopy other(path);
    ASSERT_TRUE(other.holds);
    EXPECT_TRUE(copy()->anotherinstance());
    // The computer was renamed while the copy ran: its lock names another host, and the copy
    // still holds the program.
    writefile(path, "1\ntest_desktop\nsomewhere-else\n");
    EXPECT_TRUE(copy()->anotherinstance());
}

TEST_F(LockTest, TheLockOfACopyThatDiedIsTakenOver)
{
    othercopy other(path);
    ASSERT_TRUE(other.holds);
    other.die();
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(copy()->anotherinstance());
}

TEST_F(LockTest, ALockThatNamesNoCopyRunningHereIsTakenOver)
{
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"empty", ""},
        {"garbage", QByteArray("\x01\xff garbage\n\n", 12)},
        {"pid only", "12"},
        {"not a pid", "tidewell\ntidewell\n"},
        {"another host", "1\ntidewell\nsomewhere-else\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writefile(path, c.content);
        const auto first = copy(), second = copy();
        EXPECT_FALSE(first->anotherinstance());
        // The lock now names this copy, which holds the program.
        QLockFile reader(path);
        qint64 pid = 0;
        QString host, app;
        ASSERT_TRUE(reader.getLockInfo(&pid, &host, &app));
        EXPECT_EQ(pid, QCoreApplication::applicationPid());
        EXPECT_TRUE(second->anotherinstance());
    }
}

TEST_F(LockTest, ADirectoryOrALinkInPlaceOfTheLockIsTakenOver)
{
    // A copy running with a runtime folder of its own, and a file of the user's, beside the lock's.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString otherlock = elsewhere.filePath("tidewell.lock"), notes = elsewhere.filePath("notes.txt");
    othercopy other(otherlock);
    ASSERT_TRUE(other.holds);
    const QByteArray otherbytes = readfile(otherlock);
    writefile(notes, "calcite\n");
    const struct {
        const char* name;
        QString target; // of the link; none for a directory
    } cases[] = {
        {"an empty directory", {}},
        {"a dangling link", elsewhere.filePath("gone")},
        {"a link to a file", notes},
        {"a link to the lock of a copy running elsewhere", otherlock},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.target.isEmpty() ? QDir().mkdir(path) : QFile::link(c.target, path));
        const auto first = copy(), second = copy();
        EXPECT_FALSE(first->anotherinstance());
        // The lock is now a file of its own that names this copy, which holds the program.
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        EXPECT_EQ(lockpid(path), QCoreApplication::applicationPid());
        EXPECT_TRUE(second->anotherinstance());
    }
    // Nothing the links pointed at was made, changed or removed, and the copy elsewhere still
    // holds its own lock.
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("gone")));
    EXPECT_EQ(readfile(notes), "calcite\n");
    EXPECT_EQ(readfile(otherlock), otherbytes);
    auto there = std::make_unique<qtservices>();
    there->lockpath = otherlock;
    EXPECT_TRUE(there->anotherinstance());
}

TEST_F(LockTest, ADirectoryThatCannotBeRemovedLeavesTheProgramToRunWithoutTheLock)
{
    ASSERT_TRUE(QDir().mkpath(path + "/data"));
    const auto first = copy(), second = copy();
    EXPECT_FALSE(first->anotherinstance());
    EXPECT_FALSE(second->anotherinstance());
    EXPECT_TRUE(QFileInfo(path + "/data").isDir()); // none of it removed
}

TEST_F(LockTest, InAFolderTheUserMayNotWriteTheProgramRunsWithoutTheLock)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser may write every folder";
    const struct {
        const char* name;
        bool directory; // else a dangling link
    } cases[] = {{"an empty directory", true}, {"a dangling link", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.directory ? QDir().mkdir(path) : QFile::link(dir.filePath("gone"), path));
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        const auto first = copy(), second = copy();
        EXPECT_FALSE(first->anotherinstance());
        EXPECT_FALSE(second->anotherinstance());
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        EXPECT_TRUE(c.directory ? QDir().rmdir(path) : QFile::remove(path));
    }
}

TEST(QtServicesTest, SettingsGoUnderTheApplicationAndSection)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    qtservices svc;
    svc.savesetting("Tidewell", "Settings", "MainLeft", "400");
    QSettings read(QSettings::UserScope, "Tidewell");
    EXPECT_EQ(read.value("Settings/MainLeft").toString(), "400");
}

TEST(QtServicesTest, ScreenClockAndNames)
{
    qtservices svc;
    const QScreen* scr = QGuiApplication::primaryScreen();
    ASSERT_TRUE(scr);
    const screeninfo s = svc.screen();
    EXPECT_DOUBLE_EQ(s.tppx, 1440.0 / scr->logicalDotsPerInchX());
    EXPECT_DOUBLE_EQ(s.widthtwips / s.tppx, scr->geometry().width());
    EXPECT_DOUBLE_EQ(s.heighttwips / s.tppy, scr->geometry().height());

    const double a = svc.clock();
    QTest::qWait(20);
    EXPECT_GE(svc.clock() - a, 0.015);

    EXPECT_EQ(svc.computername(), QHostInfo::localHostName().toStdString());
    EXPECT_EQ(svc.programfolder(), QCoreApplication::applicationDirPath().toStdString());
    EXPECT_EQ(svc.datetext(), QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString());
    EXPECT_EQ(getnumlocale().decimal, QString(QLocale::system().decimalPoint()).toStdString());
}

TEST(QtServicesTest, MessageBoxHasItsTitleIconAndOkButton)
{
    qtservices svc;
    struct seen {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool ok = false;
    };
    auto answer = [](seen& s) {
        QTimer::singleShot(0, [&s] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            s = {box->windowTitle(), box->text(), box->icon(), box->button(QMessageBox::Ok) != nullptr};
            box->accept();
        });
    };
    seen info, plain;
    answer(info);
    svc.msgbox("You must enter a number!", msgicon::information, "Invalid input data");
    answer(plain);
    svc.msgbox("Done", msgicon::none, "");
    EXPECT_EQ(info.title, "Invalid input data");
    EXPECT_EQ(info.text, "You must enter a number!");
    EXPECT_EQ(info.icon, QMessageBox::Information);
    EXPECT_TRUE(info.ok);
    EXPECT_EQ(plain.title, "Tidewell");
    EXPECT_EQ(plain.icon, QMessageBox::NoIcon);
}

} // namespace

// The services done with Qt: single-instance lock, settings store, screen, clock, message box.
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
#include <sys/wait.h>
#include <unistd.h>

#include "numtext.h"
#include "qtenv.h"
#include "qtservices.h"

namespace {

TEST(QtServices, OnlyTheFirstCopyClaimsTheProgram)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    qtservices first, second;
    first.lockpath = second.lockpath = dir.filePath("tidewell.lock");
    EXPECT_FALSE(first.anotherinstance());
    EXPECT_FALSE(first.anotherinstance());  // asking again does not see itself as another copy
    EXPECT_TRUE(second.anotherinstance());
}

TEST(QtServices, TheLockOfACopyThatDiedIsTakenOver)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("tidewell.lock");
    // A child takes the lock and dies without giving it back.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto* lock = new QLockFile(path);
        _exit(lock->tryLock(0) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFile::exists(path));

    qtservices svc;
    svc.lockpath = path;
    EXPECT_FALSE(svc.anotherinstance());
}

TEST(QtServices, SettingsGoUnderTheApplicationAndSection)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    qtservices svc;
    svc.savesetting("Tidewell", "Settings", "MainLeft", "400");
    QSettings read(QSettings::UserScope, "Tidewell");
    EXPECT_EQ(read.value("Settings/MainLeft").toString(), "400");
}

TEST(QtServices, ScreenClockAndNames)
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

TEST(QtServices, MessageBoxHasItsTitleIconAndOkButton)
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

}  // namespace

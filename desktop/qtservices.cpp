#include "qtservices.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QHostInfo>
#include <QLocale>
#include <QLockFile>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTime>

#include "numtext.h"

static QString defaultlockpath()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    return QDir(dir).filePath(QStringLiteral("tidewell.lock"));
}

qtservices::qtservices() : lockpath(defaultlockpath())
{
    elapsed_.start();
    const QLocale loc = QLocale::system();
    setnumlocale({.decimal = loc.decimalPoint().toStdString(), .thousands = loc.groupSeparator().toStdString()});
}

qtservices::~qtservices() = default;

void qtservices::msgbox(const std::string& text, msgicon icon, const std::string& title)
{
    const QString caption = title.empty() ? QCoreApplication::applicationName() : QString::fromStdString(title);
    QMessageBox box(icon == msgicon::information ? QMessageBox::Information : QMessageBox::NoIcon, caption,
                    QString::fromStdString(text), QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

screeninfo qtservices::screen()
{
    screeninfo s;
    const QScreen* scr = QGuiApplication::primaryScreen();
    if (!scr)
        return s;
    s.tppx = 1440.0 / scr->logicalDotsPerInchX();
    s.tppy = 1440.0 / scr->logicalDotsPerInchY();
    const QRect g = scr->geometry();
    s.widthtwips = g.width() * s.tppx;
    s.heighttwips = g.height() * s.tppy;
    return s;
}

double qtservices::clock() { return static_cast<double>(elapsed_.nsecsElapsed()) / 1e9; }

void qtservices::doevents() { QCoreApplication::processEvents(); }

std::string qtservices::computername()
{
    std::string name = QHostInfo::localHostName().toStdString();
    if (name.size() > 254)
        name.resize(254);
    return name;
}

void qtservices::savesetting(const std::string& app, const std::string& section, const std::string& key,
                             const std::string& value)
{
    QSettings s(QSettings::UserScope, QString::fromStdString(app));
    s.beginGroup(QString::fromStdString(section));
    s.setValue(QString::fromStdString(key), QString::fromStdString(value));
    s.endGroup();
    s.sync();
}

bool qtservices::anotherinstance()
{
    if (lock_)
        return false;
    auto l = std::make_unique<QLockFile>(lockpath);
    // Never stale by age: this copy holds the lock for as long as it runs. A lock whose process
    // has died is still recognised and taken over.
    l->setStaleLockTime(0);
    if (!l->tryLock(0))
        return l->error() == QLockFile::LockFailedError;
    lock_ = std::move(l);
    return false;
}

std::string qtservices::programfolder() { return QCoreApplication::applicationDirPath().toStdString(); }

void qtservices::setcurrentfolder(const std::string& folder) { QDir::setCurrent(QString::fromStdString(folder)); }

std::string qtservices::timetext()
{
    return QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat).toStdString();
}

std::string qtservices::datetext()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

// Not done yet: the file, printer and capture services.
std::optional<std::string> qtservices::savefilename(const std::string&, const std::string&) { return std::nullopt; }
bool qtservices::writetextfile(const std::string&, const std::string&) { return false; }
printchoice qtservices::printdialog() { throw platformfailure("no printer"); }
printer& qtservices::currentprinter() { throw platformfailure("no printer"); }
bitmap qtservices::capturewindow(form&) { throw platformfailure("no capture"); }
pixelpoint qtservices::clienttoscreen(control&) { return {}; }

#include "qtservices.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHostInfo>
#include <QLocale>
#include <QLockFile>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QTime>

#include "binder.h"
#include "numtext.h"
#include "qtprinter.h"
#include "replacefile.h"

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
    const QPointF tpp = screentwipsperpixel();
    s.tppx = tpp.x();
    s.tppy = tpp.y();
    const QRect g = scr->geometry();
    s.widthtwips = g.width() * s.tppx;
    s.heighttwips = g.height() * s.tppy;
    return s;
}

double qtservices::clock()
{
    return static_cast<double>(elapsed_.nsecsElapsed()) / 1e9;
}

void qtservices::doevents()
{
    QCoreApplication::processEvents();
}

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

// The computer a lock file names; nothing when it cannot be read.
static std::optional<QString> lockhost(const QLockFile& l)
{
    qint64 pid = 0;
    QString host, app;
    if (!l.getLockInfo(&pid, &host, &app))
        return std::nullopt;
    return host;
}

// Qt makes its lock a plain file, so a directory or a symbolic link in its place is no copy's lock.
// It goes: the link itself, never what it points at; a directory only when empty. False when it
// stays.
static bool clearnonlock(const QString& path)
{
    const QFileInfo entry(path);
    if (entry.isSymLink()) {
        // Under Qt's own guard for removing a lock: a copy starting this moment may have removed
        // the link and made its lock there, which must not go in the link's stead.
        QLockFile guard(path + QStringLiteral(".rmlock"));
        if (guard.tryLock(1000) && QFileInfo(path).isSymLink())
            QFile::remove(path);
    } else if (entry.isDir())
        QDir().rmdir(path);
    else
        return true;
    const QFileInfo after(path);
    return !after.isSymLink() && !after.isDir();
}

bool qtservices::anotherinstance()
{
    if (lock_)
        return false;
    if (!clearnonlock(lockpath))
        return false; // better a copy without the guard than none that starts
    auto l = std::make_unique<QLockFile>(lockpath);
    // Never stale by age: this copy holds the lock for as long as it runs.
    l->setStaleLockTime(0);
    if (!l->tryLock(0)) {
        if (l->error() != QLockFile::LockFailedError)
            return false; // no lock can be made here: run without one
        std::optional<QString> host = lockhost(*l);
        if (!host) {
            QThread::msleep(100); // a copy starting this moment may not have written its lock yet
            host = lockhost(*l);
        }
        // tryLock takes over the lock of a copy on this computer that has died, so one that still
        // names this computer is held by a running copy.
        if (host == QSysInfo::machineHostName())
            return true;
        // An empty or damaged lock, or one written on another computer, names no copy running
        // here: take it over. A running copy keeps its lock file locked and the removal then
        // fails, so a live copy still holds the program.
        if (!l->removeStaleLockFile() || !l->tryLock(0))
            return l->error() == QLockFile::LockFailedError;
    }
    lock_ = std::move(l);
    return false;
}

std::string qtservices::programfolder()
{
    return QCoreApplication::applicationDirPath().toStdString();
}

void qtservices::setcurrentfolder(const std::string& folder)
{
    QDir::setCurrent(QString::fromStdString(folder));
}

std::string qtservices::timetext()
{
    // The locale's long time format, which keeps the seconds, without its time-zone name.
    const QLocale loc = QLocale::system();
    QString format = loc.timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*")));
    return loc.toString(QTime::currentTime(), format.trimmed()).toStdString();
}

std::string qtservices::datetext()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

std::optional<std::string> qtservices::savefilename(const std::string& filter, const std::string& offered)
{
    QFileDialog dlg(QApplication::activeWindow());
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
    // The text is the filter's description only, and every file is listed. Qt would read a
    // "(*.doc)" at its end as the pattern: a pattern "(*)" after it takes that role and is hidden,
    // so the box shows the text as given. Native dialogs reword the description, hence Qt's own.
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setOption(QFileDialog::HideNameFilterDetails);
    dlg.setNameFilter(QString::fromStdString(filter) + QStringLiteral(" (*)"));
    if (!offered.empty())
        dlg.selectFile(QString::fromStdString(offered));
    dlg.setWindowModality(Qt::ApplicationModal);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dlg.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return std::nullopt;
    return chosen.first().toStdString();
}

bool qtservices::writetextfile(const std::string& path, const std::string& text)
{
    return replacefile(QString::fromStdString(path), [&text](QIODevice& f) {
        const qint64 want = static_cast<qint64>(text.size());
        return f.write(text.data(), want) == want;
    });
}

void qtservices::makeprinter()
{
    if (device_)
        return;
    device_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    prn_ = std::make_unique<qtprinter>(*device_);
}

printchoice qtservices::printdialog()
{
    makeprinter();
    // The device cannot be set up again while a document is open on it.
    prn_->abandon();
    printchoice c;
    if (!pdfoutput.isEmpty()) {
        device_->setOutputFormat(QPrinter::PdfFormat);
        device_->setOutputFileName(pdfoutput);
        c.accepted = true;
        c.copies = pdfcopies;
    } else {
        QPrintDialog dlg(device_.get(), QApplication::activeWindow());
        dlg.setWindowModality(Qt::ApplicationModal);
        c.accepted = dlg.exec() == QDialog::Accepted;
        c.copies = device_->copyCount();
    }
    device_->setCopyCount(1);
    return c;
}

printer& qtservices::currentprinter()
{
    makeprinter();
    return *prn_;
}

bitmap qtservices::capturewindow(form& f)
{
    QWidget* win = viewer ? viewer->window(f) : nullptr;
    if (!win)
        throw platformfailure("the window has no widgets to capture");
    QCoreApplication::sendPostedEvents();
    const QPixmap inner = win->grab();
    const QRect outer = win->frameGeometry();
    const QRect geo = win->geometry();
    if (inner.isNull() || outer.isEmpty())
        throw platformfailure("the window could not be captured");
    const qreal ratio = inner.devicePixelRatio();
    auto image = std::make_shared<QImage>(outer.size() * ratio, QImage::Format_RGB32);
    image->setDevicePixelRatio(ratio);
    image->fill(win->palette().color(QPalette::Window));
    QPainter p(image.get());
    p.drawPixmap(geo.topLeft() - outer.topLeft(), inner);
    p.end();
    return {outer.width(), outer.height(), std::shared_ptr<const QImage>(std::move(image))};
}

pixelpoint qtservices::clienttoscreen(control& c)
{
    QWidget* w = viewer ? viewer->widget(c) : nullptr;
    if (!w)
        throw platformfailure("the control has no widget");
    const QPoint p = w->mapToGlobal(w->contentsRect().topLeft());
    return {p.x(), p.y()};
}

/*
 * Registers a googletest environment that keeps one QApplication alive around the whole run, and
 * gives the tests an event pump and the list of the program's windows.
 */
#include "qtenv.h"

#include <gtest/gtest.h>
#include <memory>

#include "program.h"
#include "qtapp.h"

namespace {

class qtenvironment : public testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc_, argv_);
        setupapplication();
    }
    void TearDown() override { app_.reset(); }

private:
    // QApplication keeps references to argc and argv, so they are members declared before app_ and
    // outlive it.
    int argc_ = 1;
    char name_[13] = "test_desktop";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] testing::Environment* const env = testing::AddGlobalTestEnvironment(new qtenvironment);

} // namespace

void settle()
{
    QCoreApplication::processEvents();
    // processEvents can leave deleteLater objects waiting, so their deletion is forced here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

std::vector<form*> everywindow(program& app)
{
    return {&app.mainform,   &app.splash, &app.about, &app.ionic,   &app.activity, &app.options,
            &app.properties, &app.result, &app.more,  &app.symbols, &app.enterper, &app.graph};
}

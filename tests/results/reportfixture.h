#pragma once
// The results report on a fresh program: a Langelier analysis typed into the main window with
// Save and Print enabled, the report written straight from its values, and the blanks and line
// ends the expected texts are spelt with.

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include "report.h"
#include "resultsfixture.h"

namespace reporttest {

inline std::string B(int n)
{
    return std::string(static_cast<std::size_t>(n), ' ');
}
inline const std::string E = "\r\n";

inline constexpr int savebutton = 3, printbutton = 5;

class ReportTest : public ResultsTest {
protected:
    void SetUp() override
    {
        ResultsTest::SetUp();
        m().load();
        useequation(true, false, false);
        for (const auto& [n, t] : {std::pair{"txtt", "25"},
                                   {"txtph", "7.5"},
                                   {"txtalk", "100"},
                                   {"txtca", "40"},
                                   {"txttds", "500"},
                                   {"txtec", "50"}})
            m().ctl<textbox>(n).settext(t);
        m().mnuFileSave().setenabled(true);
        m().mnuFilePrint().setenabled(true);
        m().tbToolBar().setbuttonenabled(savebutton, true);
        m().tbToolBar().setbuttonenabled(printbutton, true);
    }

    frmMain& m() { return app->mainform; }

    void useequation(bool lang, bool rus, bool lewis)
    {
        app->ionic.islang = lang;
        app->ionic.isrus = rus;
        app->ionic.islewis = lewis;
    }

    void particulars()
    {
        frmproperties& p = app->properties;
        p.txtname().settext("Ann");
        p.txtfamily().settext("Lee");
        p.txtdate().settext("3 May");
        p.txtorgan().settext("Works");
        p.txtlocation().settext("Tap 4");
        p.cmdok().click();
    }

    void select(std::initializer_list<const char*> boxes)
    {
        for (const char* b : boxes)
            app->options.ctl<checkbox>(b).setvalue(1);
    }

    std::string report(reportform f)
    {
        reportfile file;
        writereport(app->reportvalues(), f, file);
        return file.text;
    }

    // The report's end from the index title on, when nothing in the analysis part matters.
    std::string indexpart(reportform f)
    {
        const std::string r = report(f);
        const std::size_t at = r.find(std::string("\n") + B(2) + " water corrosion indices v");
        return at == std::string::npos ? r : r.substr(at);
    }
};

} // namespace reporttest

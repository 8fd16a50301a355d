#pragma once
// A fresh program (main window, dialogs, results windows) on the recording services, with "." as
// the decimal separator so that number texts are fixed.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms.h"
#include "indexdef.h"
#include "numtext.h"
#include "recording.h"
#include "tidewell.h"

// Colours of the interpretation table (0x00BBGGRR).
constexpr colour red = 0x000000FF;
constexpr colour green = 0x0000FF00;
constexpr colour yellow = 0x0000FFFF;
constexpr colour orange = 0x000080FF;
constexpr colour lightorange = 0x0080C0FF;
constexpr colour lightred = 0x008080FF;
constexpr colour lightgreen = 0x0080FF80;
constexpr colour palegreen = 0x00C0FFC0;
constexpr colour paleyellow = 0x00C0FFFF;

class resultstest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setnumlocale({".", ","});
        app = std::make_unique<tidewell>(svc);
    }

    engine& eng() { return app->mainform.eng; }

    // The value at the measured pH, with a different sweep value behind it in element 1.
    void setmeasured(indexid id, double x)
    {
        steparray& a = eng().*indexdefof(id).values;
        a[0] = x;
        a[1] = x + 1000;
    }

    int loadedcount(const form& f) const
    {
        int n = 0;
        for (const form* g : app->sys.loadedforms())
            n += g == &f;
        return n;
    }

    recordingservices svc;
    std::unique_ptr<tidewell> app;
};

#pragma once
// A fresh program (main window, dialogs, results windows) on the recording services, with "." as
// the decimal separator so that number texts are fixed.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms.h"
#include "indexdef.h"
#include "interptable.h"
#include "numtext.h"
#include "program.h"
#include "recording.h"

class ResultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setnumlocale({".", ","});
        app = std::make_unique<program>(svc);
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
    std::unique_ptr<program> app;
};

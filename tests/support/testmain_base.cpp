// Test main for components that use wx base only: no display needed.
#include "testsupport.h"

#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/log.h>

int main(int argc, char** argv)
{
    kovel::test::UseUtf8CharacterLocale();
    testing::InitGoogleTest(&argc, argv);

    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk())
    {
        fprintf(stderr, "Failed to initialise wxWidgets\n");
        return 1;
    }
    kovel::test::ReportAssertsAsFailures();
    kovel::test::LogToStderr();
    return RUN_ALL_TESTS();
}

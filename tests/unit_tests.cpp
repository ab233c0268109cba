// The unit tests start the library's pieces as KORVA_INIT would, without the rest of what it starts.
#include "library/start.h"
#include "platform/database/sample_tables.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    korva::startKorva();
    korva::sample::addSampleTriggers();
    return RUN_ALL_TESTS();
}

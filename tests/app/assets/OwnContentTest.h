#pragma once

#include <gmock/gmock.h>

#include "app/model/constants/Constants.h"
#include "platform/backends/posix/PosixFiles.h"
#include "runtime/io/File.h"
#include "support/RuntimeTest.h"

namespace kz {

// A store build of the Spanish edition whose application folder starts empty, for the test to fill.
class OwnContentTest : public RuntimeTest {
protected:
    OwnContentTest() : RuntimeTest({.adjust = moveContentIntoStorage}) {
        Constants::APP_ID = "KivoZamSpanish";
        Constants::APP_STORE_VERSION = true;
    }

    static void waitForLoads() { runFrames(10); }

private:
    static void moveContentIntoStorage(Platform& platform) {
        const std::filesystem::path data = platform.files->folder(Folder::storage);
        platform.files = makePosixFiles({.content = data / "content", .data = data, .cache = data / "cache"});
    }
};

}  // namespace kz

#include "engine/platform/web/BrowserStorage.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"

namespace Engine {

namespace {

BrowserStorage::ProblemHandler& Handler() {
    static BrowserStorage::ProblemHandler handler;
    return handler;
}

bool& HadProblem() {
    static bool had = false;
    return had;
}

}  // namespace

std::optional<std::string> BrowserStorage::LoadProblem() {
    char* text = reinterpret_cast<char*>(EM_ASM_INT({
        var problem = Module.quendaStorage && Module.quendaStorage.loadProblem;
        if (!problem) return 0;
        problem = String(problem);
        var size = lengthBytesUTF8(problem) + 1;
        var text = _malloc(size);
        stringToUTF8(problem, text, size);
        return text;
    }));
    if (!text) return std::nullopt;
    std::string problem(text);
    std::free(text);
    return problem;
}

void BrowserStorage::WriteThroughNow() {
    EM_ASM({
        if (Module.quendaStorage) Module.quendaStorage.writeThrough();
    });
}

void BrowserStorage::SetProblemHandler(ProblemHandler handler) { Handler() = std::move(handler); }

void BrowserStorage::Report(bool stored, bool full, const std::string& problem) {
    if (stored) {
        if (!std::exchange(HadProblem(), false)) return;
        Log::Information("The data folder is stored in the browser again");
        if (Handler()) Handler()(nullptr, false);
        return;
    }
    HadProblem() = true;
    Log::Error("The data folder could not be stored in the browser: {0}", problem);
    if (Handler()) Handler()(&problem, full);
}

}  // namespace Engine

// The page's storage script calls this after each write-through.
extern "C" EMSCRIPTEN_KEEPALIVE void QuendaStorageReport(int stored, int full, const char* problem) {
    Engine::BrowserStorage::Report(stored != 0, full != 0, problem ? problem : "");
}

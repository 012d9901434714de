// The desktop game's entry point: reads the command line, makes sure the data folder is
// usable, then starts the game.
#include <cstdio>
#include <exception>
#include <string>

#include "app/LaunchOptions.h"
#include "engine/core/Exceptions.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/LogFile.h"
#include "engine/storage/StorageException.h"
#include "engine/system/AppInfo.h"

int main(int argc, char** argv) {
    App::LaunchOptions options;
    try {
        options = App::LaunchOptions::Parse(argc, argv);
    } catch (const Engine::ArgumentException& e) {
        std::fprintf(stderr, "quenda: %s\nRun \"quenda --help\" for the options.\n", e.what());
        return App::LaunchOptions::UsageExitCode;
    }
    if (options.showHelp) {
        std::fputs(App::LaunchOptions::HelpText().c_str(), stdout);
        return 0;
    }
    try {
        // The folder comes first, even for --version, so a bad --data-dir shows at once.
        Engine::DataFolder dataFolder(Engine::DataFolder::Resolve(options.dataDir));
        if (options.showVersion) {
            std::printf("quenda %s\n", std::string(Engine::AppInfo::Version()).c_str());
            return 0;
        }
        Engine::LogFile logFile(dataFolder.File(Engine::LogFile::DefaultFileName));
        std::printf("quenda %s\nData folder: %s\n", std::string(Engine::AppInfo::Version()).c_str(),
                    dataFolder.Path().c_str());
        return 0;
    } catch (const Engine::StorageException& e) {
        std::fprintf(stderr, "quenda: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quenda: %s\n", e.what());
        return 1;
    }
}

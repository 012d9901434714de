#include "services/native/NativeUtil.h"

#include <utility>

#include "services/native/ApplicationUtils_Desktop.h"
#include "services/native/ScreenUtils_Desktop.h"
#include "services/native/StatusBarUtils_Desktop.h"

namespace Tovera::NativeUtils {

NativeUtil::NativeUtil(const DesktopNativeHooks& hooks)
    : _hooks(hooks),
      _application(std::make_unique<ApplicationUtils_Desktop>(hooks)),
      _statusBar(std::make_unique<StatusBarUtils_Desktop>()),
      _screen(std::make_unique<ScreenUtils_Desktop>(hooks)) {}

NativeUtil::NativeUtil(std::unique_ptr<IApplicationUtils> application, std::unique_ptr<IStatusBarUtils> statusBar,
                       std::unique_ptr<IScreenUtils> screen)
    : _application(application ? std::move(application) : std::make_unique<ApplicationUtils_Desktop>(_hooks)),
      _statusBar(statusBar ? std::move(statusBar) : std::make_unique<StatusBarUtils_Desktop>()),
      _screen(screen ? std::move(screen) : std::make_unique<ScreenUtils_Desktop>(_hooks)) {}

NativeUtil::~NativeUtil() = default;

}  // namespace Tovera::NativeUtils

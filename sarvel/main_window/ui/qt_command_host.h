#pragma once
// The menu commands' host over the program's services and window registry: the shared
// file dialog, windows by name (a name no window is registered under is an error),
// and the end of the program.
#include <functional>

#include "sarvel/sample/ui/sarvel_context.h"
#include "sarvel/main_window/core/command_host.h"

namespace ft {

class QtCommandHost : public CommandHost {
public:
    QtCommandHost(SarvelContext& ctx, std::function<void()> endProgram);

    std::optional<std::string> showFileDialog(const FileDialogRequest& request) override;
    void showWindow(const std::string& name) override;
    void unloadWindow(const std::string& name) override;
    void endProgram() override;

    void setEndProgram(std::function<void()> end) { end_ = std::move(end); }

private:
    SarvelContext& ctx_;
    std::function<void()> end_;
};

// Every other window closes and the event loop ends; nothing is asked.
void quitProgram();

}  // namespace ft

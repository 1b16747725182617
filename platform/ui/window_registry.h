#pragma once
// The program's windows by name. A window that is not open is loaded hidden when it
// is referred to: the first reference runs the factory its module registered, later
// references get the same window until it is unloaded.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>

namespace ft {

class WindowRegistry {
public:
    // Creates the window (hidden; a window is shown only by its callers).
    using Factory = std::function<QWidget*()>;

    WindowRegistry() = default;
    ~WindowRegistry();  // deletes the top-level windows still loaded
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    // A second registration under the same name replaces the factory.
    void registerWindow(const std::string& name, Factory factory);
    bool isRegistered(const std::string& name) const;
    bool isLoaded(const std::string& name) const;

    // The window, loaded hidden on its first reference (its object name is the window's
    // name). An unregistered name throws std::out_of_range.
    QWidget& window(const std::string& name);
    template <class W>
    W& get(const std::string& name) {
        return dynamic_cast<W&>(window(name));
    }
    // The window when it is loaded, without loading it.
    QWidget* loaded(const std::string& name) const;

    // Unloads the window: hidden now, deleted once control returns to the event loop;
    // the next reference loads a fresh one. A window that deletes itself on closing is
    // noticed as well.
    void unload(const std::string& name);

private:
    struct Entry {
        Factory factory;
        QPointer<QWidget> window;
    };
    std::map<std::string, Entry> entries_;
};

}  // namespace ft

#include "platform/ui/window_registry.h"

#include <stdexcept>

namespace ft {

WindowRegistry::~WindowRegistry() {
    for (auto& [name, entry] : entries_)
        if (entry.window && !entry.window->parent()) delete entry.window.data();
}

void WindowRegistry::registerWindow(const std::string& name, Factory factory) {
    entries_[name].factory = std::move(factory);
}

bool WindowRegistry::isRegistered(const std::string& name) const {
    const auto it = entries_.find(name);
    return it != entries_.end() && it->second.factory;
}

bool WindowRegistry::isLoaded(const std::string& name) const { return loaded(name) != nullptr; }

QWidget* WindowRegistry::loaded(const std::string& name) const {
    const auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second.window.data();
}

QWidget& WindowRegistry::window(const std::string& name) {
    const auto it = entries_.find(name);
    if (it == entries_.end() || !it->second.factory)
        throw std::out_of_range("No window named '" + name + "' is registered");
    Entry& entry = it->second;
    if (!entry.window) {
        QWidget* w = entry.factory();
        if (!w) throw std::runtime_error("The window '" + name + "' could not be loaded");
        if (w->objectName().isEmpty()) w->setObjectName(QString::fromStdString(name));
        entry.window = w;
    }
    return *entry.window;
}

void WindowRegistry::unload(const std::string& name) {
    const auto it = entries_.find(name);
    if (it == entries_.end() || !it->second.window) return;
    QWidget* w = it->second.window.data();
    it->second.window.clear();
    w->hide();
    w->deleteLater();
}

}  // namespace ft

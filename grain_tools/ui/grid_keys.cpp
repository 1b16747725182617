#include "grain_tools/ui/grid_keys.h"

#include <QKeyEvent>

namespace ft {

GridStroke gridStrokeOf(int key, Qt::KeyboardModifiers modifiers) {
    // Shortcuts (Ctrl+C ...) are no typing.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return {GridKey::Digit, static_cast<char>('0' + (key - Qt::Key_0))};
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return {GridKey::Letter, static_cast<char>('A' + (key - Qt::Key_A))};
    switch (key) {
        case Qt::Key_Period: return {GridKey::DecimalPoint, 0};  // main keyboard and keypad
        case Qt::Key_Delete: return {GridKey::Delete, 0};
        case Qt::Key_Backspace: return {GridKey::Backspace, 0};
        case Qt::Key_Return:
        case Qt::Key_Enter: return {GridKey::Enter, 0};
        case Qt::Key_Up: return {GridKey::Up, 0};
        case Qt::Key_Down: return {GridKey::Down, 0};
        case Qt::Key_Left: return {GridKey::Left, 0};
        case Qt::Key_Right: return {GridKey::Right, 0};
        case Qt::Key_PageUp: return {GridKey::PageUp, 0};
        case Qt::Key_PageDown: return {GridKey::PageDown, 0};
        case Qt::Key_Home: return {GridKey::Home, 0};
        case Qt::Key_End: return {GridKey::End, 0};
        default: return {};
    }
}

GridStroke gridStrokeOf(const QKeyEvent& event) {
    // The keypad's decimal key types a comma under some layouts; it is still the point.
    if (event.key() == Qt::Key_Comma && (event.modifiers() & Qt::KeypadModifier)) return {GridKey::DecimalPoint, 0};
    return gridStrokeOf(event.key(), event.modifiers());
}

std::string typedCharacter(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Escape: return {};
        default: break;
    }
    const QString t = event.text();
    if (t.isEmpty() || t.at(0).unicode() < 32 || t.at(0).unicode() == 127) return {};
    return t.toStdString();
}

}  // namespace ft

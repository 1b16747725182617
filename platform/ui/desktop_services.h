#pragma once
// Small desktop services behind interfaces, so that windows use them and tests
// record them: the clipboard (plain text), the hourglass pointer and the web browser.
#include <string>

namespace ft {

class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual void clear() = 0;
    virtual void setText(const std::string& text) = 0;
    virtual std::string text() const = 0;
};

class WaitCursorService {
public:
    virtual ~WaitCursorService() = default;
    virtual void begin() = 0;  // hourglass on (nests)
    virtual void end() = 0;    // back to the pointer before
};

// The hourglass for as long as it lives.
class WaitCursor {
public:
    explicit WaitCursor(WaitCursorService& service) : service_(service) { service_.begin(); }
    ~WaitCursor() { service_.end(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    WaitCursorService& service_;
};

class WebService {
public:
    virtual ~WebService() = default;
    // Opens the address in the user's browser; whether that worked is not examined by
    // the programs, but is reported.
    virtual bool openUrl(const std::string& address) = 0;
};

class QtClipboardService : public ClipboardService {
public:
    void clear() override;
    void setText(const std::string& text) override;
    std::string text() const override;
};

class QtWaitCursorService : public WaitCursorService {
public:
    void begin() override;
    void end() override;
};

class QtWebService : public WebService {
public:
    bool openUrl(const std::string& address) override;
};

}  // namespace ft

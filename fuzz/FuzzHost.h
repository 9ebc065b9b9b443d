#pragma once

#include "platform/Host.h"

namespace orvek::fuzz {

// Answers every message box with its default button.
class DefaultButtonHost : public Host {
public:
    int messageBox(const MessageBoxSpec& spec) override {
        if (spec.defaultButton != 0) return spec.defaultButton;
        return spec.buttons == Buttons::YesNo ? IDYES : IDOK;
    }
};

} // namespace orvek::fuzz

/*
 * Lists every dialog template number once in an X-macro and declares one dialogNNN() function for
 * each. A caller can pass its own macro as X to expand the same list again, so this list is the
 * one place that grows with a new template.
 */
#pragma once

#include "resources/DialogTemplate.h"

// Every dialog template of the program, one function each (defined in
// DialogNNN.cpp beside this file). Add a number here when adding a template.
#define ORVEK_DIALOG_TEMPLATES(X) \
    X(100)                        \
    X(122)                        \
    X(123)                        \
    X(126)                        \
    X(131)                        \
    X(136)                        \
    X(139)                        \
    X(141)                        \
    X(143)                        \
    X(144)                        \
    X(145)                        \
    X(146)                        \
    X(147)                        \
    X(148)                        \
    X(149)                        \
    X(154)                        \
    X(156)                        \
    X(157)                        \
    X(158)                        \
    X(161)                        \
    X(162)                        \
    X(164)                        \
    X(165)                        \
    X(167)                        \
    X(168)                        \
    X(169)                        \
    X(170)                        \
    X(172)                        \
    X(173)                        \
    X(174)                        \
    X(176)                        \
    X(181)                        \
    X(182)                        \
    X(183)                        \
    X(185)                        \
    X(1082)

namespace orvek::dialogs {
// Each X(n) becomes a declaration of DialogTemplate dialogn(); for example, X(176) declares
// dialog176(), which Dialog176.cpp defines.
#define ORVEK_DECLARE_TEMPLATE(n) DialogTemplate dialog##n();
// The expansion sits inside orvek::dialogs so the declarations match the definitions there. The
// helper macro is undefined right after, so it does not leak.
ORVEK_DIALOG_TEMPLATES(ORVEK_DECLARE_TEMPLATE)
#undef ORVEK_DECLARE_TEMPLATE
} // namespace orvek::dialogs

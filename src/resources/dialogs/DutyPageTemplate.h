#pragma once

#include "resources/DialogTemplate.h"

namespace orvek::dialogs {

// The chairmen, readers and hospitality pages of the schedule sheet share
// one layout: the 26 weeks with the holder, the manual and the automatic
// choice, and (with a legend control) the exchange, its prompt, the legend
// of unavailable holders and the conflict text.
inline DialogTemplate dutyPageTemplate(int id, const char* caption, const char* holderColumn, const char* manualText,
                                       int legendId) {
    using K = ControlKind;
    DialogTemplate t{
        .id = id,
        .caption = caption,
        .controls =
            {
                {.id = 1039,
                 .kind = K::ListBox,
                 .row = 0,
                 .columnSpan = 3,
                 .width = 64,
                 .height = 26,
                 .tabStops = {70},
                 .columnTitles = {"Viikko", holderColumn}},
                {.id = 1099, .kind = K::Button, .text = manualText, .row = 1, .column = 0, .width = 22},
                {.id = 1100,
                 .kind = K::Button,
                 .text = "Automaattinen valinta",
                 .row = 1,
                 .column = 1,
                 .columnSpan = 2,
                 .width = 44},
            },
    };
    if (legendId == 0) return t;
    t.controls.push_back(
        {.id = 1165, .kind = K::Button, .text = "Vaihda", .row = 2, .column = 0, .style = cs::hidden, .width = 22});
    t.controls.push_back(
        {.id = 1168, .kind = K::Label, .row = 2, .column = 1, .columnSpan = 2, .style = cs::hidden | cs::wrap});
    t.controls.push_back(
        {.id = legendId, .kind = K::Label, .row = 3, .column = 0, .columnSpan = 3, .style = cs::hidden});
    t.controls.push_back({.id = 1148,
                          .kind = K::Label,
                          .text = "# Aika ei sovi",
                          .row = 4,
                          .column = 0,
                          .columnSpan = 3,
                          .style = cs::hidden | cs::wrap});
    return t;
}

} // namespace orvek::dialogs

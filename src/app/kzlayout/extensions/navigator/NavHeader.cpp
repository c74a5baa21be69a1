/*
 * Fits the art of a portrait title bar to the view's width and passes taps on the back area to
 * `onBack`. `layout` reads `topMargin` and the title's current width, so call it again when either
 * changes.
 */
#include "app/kzlayout/extensions/navigator/NavHeader.h"

#include "app/utils/global.h"
#include "runtime/core/Text.h"
#include "runtime/text/TextField.h"

namespace kz {

NavHeader::NavHeader() : art(global::getMCMenu("NavHeader")) {
    addChild(art);
    backArea = add<TapArea>();
    backArea->name = "btnBack";
    backArea->on(Event::click).add(this, [this] { onBack.dispatch(); });
}

void NavHeader::setTitle(const std::string& text) {
    art->textField("title").setText(Text::upper(text));
}

void NavHeader::layout(double expectedWidth) {
    MovieClip& back = art->child("backbtn1");
    const double corner = baseHeight() / 2 - 10;
    // With a bar 80 high the corner is 30. If `topMargin` is 40 and the button 50 high, the button
    // goes to 100 and the bar becomes 150 high.
    back.setPosition({corner, corner < topMargin ? topMargin + 1.2 * back.height() : corner});
    backArea->cover(Rect{back.x, back.y}.grown(back.width()));

    // The bar reaches down as far as the button has moved.
    MovieClip& bar = art->child("bar");
    bar.setWidth(expectedWidth);
    bar.setHeight(baseHeight() + back.y - corner);

    TextField& title = art->textField("title");
    title.setPosition({(expectedWidth - title.width()) / 2, back.y - title.height() / 2});
}

}  // namespace kz

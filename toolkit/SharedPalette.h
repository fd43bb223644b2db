#pragma once

#include <QObject>
#include <QPalette>

#include <vector>

namespace tk {

// The palettes of the run, one for each set of colours, owned by the application. The style
// keys its cached drawings by the palette's cache key: widgets built anew, window after
// window, would otherwise add cache entries of their own each time.
class SharedPalettes : public QObject
{
    Q_OBJECT

public:
    explicit SharedPalettes(QObject* parent);

    // The palette of the run that equals the given one in every colour. It sets every role,
    // so a widget given it keeps this very palette instead of resolving a copy of its own
    // against its parent's.
    QPalette palette(const QPalette& colours);

private:
    // A handful at most: those of the controls that share theirs.
    std::vector<QPalette> m_palettes;
};

// The application's shared palette for these colours.
QPalette sharedPalette(const QPalette& colours);

} // namespace tk

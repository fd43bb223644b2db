#pragma once

#include "Properties.h"

#include <QLabel>

namespace tk {

class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);

    void applyProperties(const LabelProperties& properties);
};

} // namespace tk

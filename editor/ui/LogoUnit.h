#pragma once

#include <QWidget>

/// The splash: the program's picture in the middle of the screen while the program starts.
class TLogoForm final : public QWidget {
public:
    TLogoForm();
    ~TLogoForm() override;

    /// Hides the splash for good; later calls do nothing.
    void CloseSplash();

    bool SplashClosed = false;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage LogoBitmap;
};

/// The splash of the run, while it exists.
inline TLogoForm* LogoForm = nullptr;

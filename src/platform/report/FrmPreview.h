#pragma once

#include "platform/report/Document.h"
#include "platform/widgets/Kit.h"

#include <QScrollArea>

namespace bx {

/// Shows a finished report page by page. It deletes itself when it is closed.
class FrmPreview : public Form {
public:
    using Print = std::function<void(QWidget* parent, const report::Document& document)>;

    /// How the caller goes on once the preview is open.
    enum class Caller {
        Done,    ///< it has finished: the preview stays open beside its windows, also when they are modal
        AsksOn,  ///< it asks on, which would hold the preview back: the preview is modal, and returns when closed
    };

    /// Opens in front, with the keyboard, over the window of `caller`, and outlives it.
    static void open(QWidget* caller, const QString& caption, report::Document document, Print print,
                     Caller then = Caller::Done);

    const report::Document& document() const { return document_; }

protected:
    void Form_Activate() override;
    void Form_Unload() override { deleteLater(); }
    bool Form_KeyDown(const QKeyEvent& key) override;

private:
    class Sheet;

    FrmPreview(const QString& caption, report::Document document, Print print);
    void showBeside(QWidget* caller);
    void showOver(QWidget* caller);
    void turn(Move move);
    /// Turns to the next or previous page once the edge of this one is in view. False while there is more to scroll.
    bool readOn(Move move);
    void fitSheet();

    const report::Document document_;
    int page_ = 0;
    NavigationBar* CmdPage = new NavigationBar({"CmdPage_0", "CmdPage_1", "CmdPage_2", "CmdPage_3"},
                                               {"Eerste pagina", "Vorige pagina", "Volgende pagina", "Laatste pagina"});
    QComboBox* CboZoom = named("CboZoom", new QComboBox);
    QScrollArea* ScrPage = named("ScrPage", new QScrollArea);
    Sheet* sheet_;
};

}  // namespace bx

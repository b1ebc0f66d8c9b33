#pragma once

#include "core/ui/tela.h"
#include "fiscal/screens/annexes/abertura_anexo.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <initializer_list>

class QBoxLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace arv::fiscal {

// What the two NF-e annexes share: read-only screens over one document that a
// view opens with its title and keys, built of captioned value labels found by
// their object names, and started in one order: the opener is known and its
// keys taken, the data is read, then the pages that apply are offered.
class AnexoNfe : public ui::Tela {
    Q_OBJECT

protected:
    // The screen's labels, frames and switched pairs by name; first, for the
    // header's controls below are registered as they are made.
    QHash<QString, QLabel *> rotulos_;
    QHash<QString, QGroupBox *> quadros_;
    QHash<QString, QList<QWidget *>> pares_;
    AberturaAnexo abertura_;

public:
    // The title of the view that opened the annex.
    QString LBLENTRFORM;

    // The header: the document's keys, shown when a known view handed them, and
    // the screen's procedure name.
    QGroupBox *const FRAOPCAO;
    QLabel *const LBLmNFVXML;
    QLabel *const LBLNR_FISCAL;
    QLabel *const LBLMNOTAFISCAL;
    QLabel *const LBLNR_DF;
    QLabel *const rotuloSelecao; // objectName "LBLSELECAO": shows Tela::LBLSELECAO

    // A value label, a caption or a frame of the screen by its object name.
    QLabel *rotulo(QStringView nome) const;
    QGroupBox *quadro(QStringView nome) const;

protected:
    AnexoNfe(qint32 cfs, const db::Sessao &sessao, QWidget *pai);

    // Form_Load: takes the opener's title, then IDENTIFICAR_FORMULARIO, the load
    // (MOSTRAR_DADOS under the given tag and name), depois() and MOSTRAR_OBJETOS,
    // each under its guard inside INICIAR_TELA's.
    void iniciarAnexo(const AberturaAnexo &abertura, const QString &etiquetaDados, const QString &nomeDados);
    // Runs between the load and the offer of the pages.
    virtual void depois() {}
    // The procedure name and process from the documentation, then the opener
    // under the given tag.
    void identificar(const QString &etiquetaOutro);
    // Recognises the opener and takes its keys.
    virtual void IDENTIFICAR_OUTROFORMULARIO() = 0;
    // The fiscal number and the document number (in nine digits) handed by the
    // opener, and their captions, shown.
    void mostrarChavesDoDocumento();
    // The exit as a picture without caption, heading the header's row `cabecalho`,
    // its click recorded under `etiqueta`.
    void sairNoCabecalho(QBoxLayout *cabecalho, const QString &etiqueta);

    // One caption with the value labels beside it; `valores` switch with it as one
    // pair (found under the first one's name), `fixos` stand in its row unswitched.
    struct Campo {
        const char *nomeLegenda;
        const char *legenda;
        std::initializer_list<const char *> valores;
        std::initializer_list<const char *> fixos = {};
        const char *dica = nullptr; // the caption's tooltip
    };
    // The caption-and-value rows of a frame, in `colunas` columns of pairs.
    void campos(QGroupBox *fra, std::initializer_list<Campo> lista, int colunas = 1);
    QGroupBox *novoQuadro(QWidget *pai, const char *nome, const QString &titulo);
    QLabel *novoValor(QWidget *pai, const char *nome);
    // Value labels whose texts run long (they wrap and start wider).
    virtual bool valorLongo(QStringView nome) const;

    void mostrarQuadro(QStringView nome, bool visivel);
    void mostrarPar(QStringView chave, bool visivel);

};

} // namespace arv::fiscal

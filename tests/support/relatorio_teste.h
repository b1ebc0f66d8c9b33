#pragma once

#include "core/print/escolha_impressora.h"
#include "core/print/escritor_gravador.h"
#include "core/print/impressoras.h"
#include "core/print/janela_relatorio.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace arv::teste {

// A document's lines as printed on a recording writer: the texts of each line joined,
// page by page, blank lines left out.
QStringList linhasImpressas(const impressao::EscritorGravador &e);

// Shows no window: each report handed to the report window is kept and its document
// rendered on a recording writer, as the window would page it.
class JanelaGravadora final : public impressao::JanelaRelatorio {
public:
    struct Mostrado {
        impressao::Relatorio relatorio;
        std::unique_ptr<impressao::EscritorGravador> escritor;
        QStringList linhas() const { return linhasImpressas(*escritor); }
    };

    void mostrar(const impressao::Relatorio &relatorio, QWidget *pai) override;

    std::vector<Mostrado> mostrados;
};

// Prints nothing: each document sent to a printer or a PDF is rendered on a recording
// writer and kept, with the file it would have gone to (empty: the current printer).
// With `falhar` the printer refuses the document, as EscritorImpressora does.
class SaidaGravadora final : public impressao::Saida {
public:
    struct Impresso {
        QString arquivo;
        std::unique_ptr<impressao::EscritorGravador> escritor;
    };

    void imprimir(const impressao::Documento &documento, const QString &arquivoPdf) override;

    std::vector<Impresso> impressos;
    bool falhar = false;
};

// The printer dialog answered from the script: the printer and copies given, or a
// cancel when none are; records the printer it was opened on.
class DialogoImpressoraRoteirizado final : public impressao::DialogoImpressora {
public:
    std::optional<impressao::Escolha> escolher(const QString &impressora, QWidget *) override
    {
        abertoEm << impressora;
        return resposta;
    }
    QStringList abertoEm;
    std::optional<impressao::Escolha> resposta;
};

// The workstation's printers, as the test names them.
class ImpressorasFixas final : public impressao::ListaImpressoras {
public:
    explicit ImpressorasFixas(QStringList nomes = {}) : nomes_(std::move(nomes)) {}
    QStringList nomes() const override { return nomes_; }
    QStringList nomes_;
};

} // namespace arv::teste

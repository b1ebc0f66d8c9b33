#pragma once

#include "core/db/resultado.h"

#include <QStringList>

#include <QString>

#include <optional>
#include <vector>

namespace arv::compras {

// A document screen that opens the freight sub-form. The sub-form reads the
// document's freight modality and kind from it and hands the carrier and the
// amounts back through it; which fields it reads and writes follow the opener's
// title (regras below), as data. A field is named as the document screen names
// its control; a document screen answers only for the fields it has.
class DocumentoFrete {
public:
    virtual ~DocumentoFrete() = default;
    // The title the document hands over ("OCC-ORDEM DE COMPRA", ...).
    virtual QString tituloFrete() const = 0;
    // The text of a combo or the caption of a label of the document.
    virtual QString campoFrete(const QString &campo) const = 0;
    virtual void definirCampoFrete(const QString &campo, const QString &valor) = 0;
    virtual void mostrarCampoFrete(const QString &campo, bool visivel) = 0;
};

// The four freight values a title's document hands over at the start; an empty
// name means the value is not copied.
struct CopiaFrete {
    QString modalidade, codigoModalidade, nomeFrete, codigoFrete;
};

// What the sub-form hands back on "Confirmar": the texts shown on it.
struct FreteEscolhido {
    QString transportadora; // CMBTRANSPORTADORA
    QString codigo;         // LBLcTP
    QString frete, segurado, seguro, entrega;
};

enum class FonteFrete { Transportadora, Codigo, Frete, Segurado, Seguro, Entrega };

// One step of the hand-back: a field receives a value, or is shown or hidden.
struct PassoDevolucao {
    enum class Acao { Escrever, Mostrar, Esconder };
    Acao acao = Acao::Escrever;
    QString campo;
    FonteFrete fonte = FonteFrete::Transportadora;
};

// One opener title: what is copied at the start, the hand-back in its order, and
// the fields emptied on "Cancelar".
struct RegraFrete {
    QString titulo;
    std::optional<CopiaFrete> copia;
    std::vector<PassoDevolucao> devolucao;
    QStringList limparAoCancelar;
};

// Every title the sub-form knows, in the order the hand-back compares them.
const std::vector<RegraFrete> &regrasFrete();
// Exact, case-sensitive equality of the whole title; nullptr when none.
const RegraFrete *regraFrete(const QString &titulo);

// Runs a title's hand-back on the document (nothing for an unknown title).
void devolverFrete(const QString &titulo, const FreteEscolhido &frete, DocumentoFrete &documento);
// Empties the fields of the document that a title's "Cancelar" empties.
void cancelarFrete(const QString &titulo, DocumentoFrete &documento);

// ---- carriers ----

struct Transportadora {
    qint32 CRS = 0;
    QString RAZAO_SOCIAL;
    db::Campo FFRETE;
};

// The live carriers serving a freight kind, by name (a kind that is no number finds none).
std::vector<Transportadora> transportadorasDoFrete(const QString &cFRETE);
// The live carrier of a code.
std::optional<Transportadora> transportadora(qint32 crs);

// The payment forms the frame offers before a payment type is chosen: the days of
// the term table, in their order.
QStringList diasDosPrazos();

} // namespace arv::compras

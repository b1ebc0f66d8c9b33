#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class QWidget;

namespace arv::db {
struct Sessao;
}

namespace arv::fiscal {

// The titles the fiscal views carry. The annexes know their opener by its title
// alone, and take its keys only from the views they know.
namespace titulo_vista {
inline constexpr QStringView PROPRIO_ENTRADA = u"DETALHE NFe PROPRIO-ENTRADA";
inline constexpr QStringView PROPRIO_SAIDA = u"DETALHE NFe PROPRIO-SAIDA";
inline constexpr QStringView TERCEIRO = u"DETALHE NFe TERCEIRO";
inline constexpr QStringView EMISSAO = u"NFe-EMISSÃO";
// The NFC-e, CT-e and correction-letter views share this one.
inline constexpr QStringView DETALHE = u"NFe-DETALHE";
} // namespace titulo_vista

// What a view hands an annex it opens: its title and the keys it holds.
struct AberturaAnexo {
    QString titulo;                  // the view's own title
    std::optional<qint32> IDpRNF;    // the item picked in its item grid
    std::optional<qint32> NR_FISCAL; // the document on view
    std::optional<qint32> NR_DF;     // its document number
    std::optional<qint32> PSE;       // the view's process step
    std::optional<qint32> VNRXML;    // the XML import the document came from, when the view has one
};

// Whether an annex takes the keys of the view with this title.
bool itemReconheceVista(QStringView titulo);
bool transporteReconheceVista(QStringView titulo);

// The process step of a view that shows an imported XML: the transport annex then
// reads the XML's transport group by its import number.
inline constexpr qint32 PSE_XML = 1212;

// The item-detail button of a fiscal view: shows the picked item in the item
// annex, modally. With no item picked nothing opens (false).
bool abrirDetalheProdutos(const AberturaAnexo &abertura, const db::Sessao &sessao, QWidget *pai);

// The transport button of an own NF-e view: shows the document's transport group
// in the transport annex, modally.
void abrirDetalheTransporte(const AberturaAnexo &abertura, const db::Sessao &sessao, QWidget *pai);

} // namespace arv::fiscal

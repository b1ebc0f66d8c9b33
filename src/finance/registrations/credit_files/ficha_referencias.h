#pragma once

#include "finance/registrations/credit_files/ficha_cadastral_dados.h"

#include "core/db/aviso.h"
#include "core/db/resultado.h"
#include "core/ui/grade.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <map>
#include <optional>
#include <span>
#include <vector>

namespace arv::cadastros {

// The references of the credit files: what banks, firms, restriction bodies,
// partner firms and other sources reported about the client or company on
// screen (the owner) and about each of its partners. Each kind of each owner
// has a table of its own; one descriptor per table says everything the panel,
// the list, the writer and the delete need, so one of each serves all tables.

enum class LadoReferencia { Dono, Socio };
enum class TipoReferencia { Comercial, Bancaria, Restricao, Parceiros, Outras };

// Where a field's value comes from and how it is stored.
enum class FormaCampo {
    Texto,    // a text box: NULL when empty
    Detalhes, // the several-line box of what was reported: NULL when empty
    Fone,     // a phone's masked box: its whole text, "____-____" when untouched
    Cnpj,     // a CNPJ's masked box: its whole text, "__.___.___/____-__" when untouched
    Codigo,   // a pick from a registry's live names: its code, NULL when none
    Achado,   // one of the two findings, picked from its list: NULL when none
};

// A registry whose live names a code field offers.
struct FonteCodigo {
    QStringView tabela;
    QStringView codigo;
    QStringView nome;
};

struct CampoReferencia {
    QStringView coluna;
    QStringView controle;  // the box's object name
    FormaCampo forma = FormaCampo::Texto;
    int limite = 0;
    QStringView legenda;
    QStringView obrigatorio; // the message when it is left empty; empty: not required
    int linha = 0, coluna_ = 0; // place in the panel
    QStringView rotuloCodigo{}; // a code field's hidden code ("LBLcBCO_REFCLI")
    const FonteCodigo *fonte = nullptr;
};

struct ColunaReferencia {
    QStringView titulo;
    int largura = 0;
    ui::Grade::Alinhamento alinhamento = ui::Grade::Alinhamento::EsquerdaCentro;
    QStringView origem; // the column read (the registry's name: "NOME_FONTE")
};

struct DescritorReferencia {
    Ficha ficha = Ficha::Cliente;
    LadoReferencia lado = LadoReferencia::Dono;
    TipoReferencia tipo = TipoReferencia::Comercial;
    QStringView textoTipo; // "2-BANCARIA"
    QStringView tabela, chave, dono;
    std::span<const CampoReferencia> campos; // in the order the required checks run
    std::span<const ColunaReferencia> grade;
    QStringView ordemNome;                   // what "NOME" sorts the list by
    std::span<const QStringView> duplicado;  // the columns that make a reference the same
    qint32 passoIncluir = 0, passoManter = 0;
    // The panels and their controls.
    QStringView painel, painelGrade, nomeGrade, fechar, rotuloChave, legendaPainel;
    // The box whose change shows the save button: in the modes that save, or in any mode.
    QStringView mostraSalvar;
    bool salvarEmQualquerModo = false;
    // Numbers and names of the procedures in the error tags.
    int procClique = 0, procCarregar = 0, procGravar = 0, procFechar = 0, procAjustar = 0;
    QStringView nomeCarregar, nomeGravar, nomeAjustar;

    const CampoReferencia *campoCodigo() const;
    const CampoReferencia *campo(QStringView coluna) const;
};

// Every table of a credit file, the owner's first.
std::span<const DescritorReferencia> descritoresReferencia(Ficha ficha);
// The table of a kind of one side of a credit file; nothing for a kind the file
// does not keep there (or no kind).
const DescritorReferencia *descritorReferencia(Ficha ficha, LadoReferencia lado, QStringView textoTipo);

// The two findings, in this order.
const QStringList &achadosReferencia();

// The live names of a registry in order of name, with their codes.
struct ItemFonte {
    QString nome;
    qint64 codigo = 0;
};
std::vector<ItemFonte> itensFonte(const FonteCodigo &fonte);

// A reference as its panel holds it: the value of each column (codes as text).
struct ReferenciaFicha {
    QString chave; // the row's key; empty for a new one
    QString dono;  // the client or company, or the partner
    QString IDtREF;
    std::map<QString, QString> valores;
};

// Writes one reference in one transaction. A new one: the owner's row is locked,
// a reference of the same owner with the same data, deleted ones included,
// refuses it with the shared duplicate message, and the row is inserted with its
// creator, the session date and the time. A change: the live row of the key is
// updated; owner, kind, creator, dates and state stay. The key, or the message
// of a refusal (nothing written).
db::ComAviso<qint32> gravarReferencia(const DescritorReferencia &d, const ReferenciaFicha &r, bool inclusao,
                                      qint32 cus, QDate dataSessao);

// Marks the live row of the key deleted ("X"); a refusal says it was already gone.
db::Verificacao excluirReferencia(const DescritorReferencia &d, const QString &chave);

// Marks a partner of the register deleted ("X"): it leaves every company's list;
// its ties and references keep their state.
db::Verificacao excluirSocioEmpresa(const QString &crSocio);

// The live references of one owner, ordered by "NOME" or "CODIGO" (any other
// text: the database's order), as the list's cells.
std::vector<QStringList> linhasReferencias(const DescritorReferencia &d, qint32 dono, const QString &ordem);

// One reference by its key, whatever its state, with the registry's name of its
// code as NOME_FONTE.
std::optional<db::Linha> lerReferencia(const DescritorReferencia &d, qint32 chave);

// Told when a reference equal to one already kept (even a deleted one) is added.
QString textoReferenciaRepetida();

} // namespace arv::cadastros

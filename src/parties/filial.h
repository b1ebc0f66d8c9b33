#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace arv::partes {

// Kind of party choice the branch picker hands back beside the party code.
enum class TipoEscolhaFilial { Filial, Matriz, MatrizFilial };

// The text the openers keep in LBLTIPOCST_RS: "FILIAL", "MATRIZ", "MATRIZ + FILIAL".
QString textoTipoEscolha(TipoEscolhaFilial tipo);

// The head office an opener chose, as its hidden labels hold it when it opens the picker.
struct MatrizDoAbridor {
    QString CRS;    // LBLCRS: the head office's own code
    QString MATRIZ; // LBLMATRIZ: its name
    QString IDtRS;  // LBLIDtRS: its party type
};

// The choice made on the picker.
struct EscolhaFilial {
    QString CRS;  // the branch's own code, or the head office's
    TipoEscolhaFilial tipo = TipoEscolhaFilial::Filial;
    QString nome; // the name shown for the choice
};

// A screen that opens the branch picker. The picker reads the head office from
// it and hands the choice back through it; which of these it calls depends on
// the opener's title (regraFilial), never on the opener's class.
class ReceptorFilial {
public:
    virtual ~ReceptorFilial() = default;
    // LBLFORMULARIO of the opener: the title the picker knows it by.
    virtual QString tituloFilial() const = 0;
    virtual MatrizDoAbridor matrizEscolhida() const = 0;
    // LBLCRS, LBLTIPOCST_RS and LBLRAZAOSOCIAL of the opener.
    virtual void receberEscolhaFilial(const EscolhaFilial &escolha) = 0;
    // "Cancelar": CMBRAZAOSOCIAL, LBLMATRIZ, LBLRAZAOSOCIAL, LBLCRS and LBLCMZ emptied.
    virtual void limparParteFilial() = 0;
};

// What "Confirmar" writes into an opener.
enum class DevolucaoFilial {
    Nenhuma, // nothing
    Padrao,  // code, kind and name (receberEscolhaFilial)
};

// One opener title the picker knows, with what each of its three steps does for it.
struct RegraFilial {
    QString titulo;
    bool leMatriz = false;        // read-in of the head office at load
    DevolucaoFilial devolucao = DevolucaoFilial::Nenhuma;
    bool limpaAoCancelar = false; // "Cancelar" empties the opener's party fields
};

// The opener titles, in the order they are tested.
const std::vector<RegraFilial> &regrasFilial();

// The rule of a title: exact, case-sensitive equality of the whole text; nullptr
// when no rule has it (an empty title included).
const RegraFilial *regraFilial(const QString &titulo);

// Party table of a party type: 1 and 2 clients, 4 suppliers, 10 own companies.
std::optional<QString> tabelaDoTipoParte(const QString &IDtRS);

// One branch of the list.
struct FilialListada {
    QString CRS;
    QString nome; // NOME_FILIAL
};

// Branches (IDcRS 4) of a head office of one party type, by NOME_FILIAL; with an
// empty head-office code, the branches of every head office of the type.
std::vector<FilialListada> listarFiliais(const QString &IDtRS, const QString &CMZ);

// Registered name of the head office itself (IDcRS 3).
std::optional<QString> razaoSocialMatriz(const QString &IDtRS, const QString &CMZ);

struct FilialLocalizada {
    QString CRS;
    QString CMZ;
    QString CNPJ;
};

// The branch picked from the list, read again by its own code.
std::optional<FilialLocalizada> localizarFilial(const QString &IDtRS, const QString &CMZ, const QString &CRS);

} // namespace arv::partes

#pragma once

#include "parties/cep_dados.h"

#include "core/db/resultado.h"

#include <QDate>
#include <QString>

#include <optional>

namespace arv::db {
struct Sessao;
}

namespace arv::partes {

// Empty texts of the phone boxes.
inline QString fone8Vazio() { return QStringLiteral("____.____"); }
inline QString fone9Vazio() { return QStringLiteral("_.____.____"); }

// One contact as the contact screen saves it; codes as decimal text, empty for none.
struct DadosContato {
    QString nome;
    QString crs;
    QString idtRS;
    QString idTipoContato;
    QString cCargo;
    QString fone;     // masked text, empty for none
    QString celular;  // masked text of the chosen box, empty for none
    QString email;
    QDate nascimento; // invalid for none
};

// Inserts (ctato 0: with the session user and date) or updates one contact.
void GRAVAR_SIS_RAZAO_CONTATO(const DadosContato &d, qint32 ctato, const db::Sessao &sessao);
// Marks a contact deleted; its phones and channels stay.
void excluirContato(qint32 ctato);
// One contact with its type and job-title names, whatever its state.
std::optional<db::Linha> lerContato(qint32 ctato);

// The register of a party type ("1".."27"); empty when the type has none.
QString tabelaDaParte(const QString &idtRS);

// The contact search.
struct FiltroContato {
    qint32 pse = 0;           // 77/78 the screen's party, 79 every party
    QString crs;
    QString idtRS;
    QString nome;
    texto::Casamento posicao = texto::Casamento::QualquerParte;
    QString cCargo;
    QString idTipoContato;
    QString opcaoFone;        // "FONE" or "CELULAR"
    bool celular8 = false;    // the 8-digit box is the one chosen for mobiles
    QString fone8;            // masked texts of the number boxes
    QString fone9;
    QString ordem;            // "NOME", "CODIGO"
};
// The live contacts the filter selects, with their type, job title and party names.
db::Resultado pesquisarContatos(const FiltroContato &f);

// The party of the party chooser: a client or supplier head office or single
// registration by its exact name.
std::optional<db::Linha> parteDoContato(const QString &tipoRazao, const QString &razaoSocial);
// Names for the party chooser.
QStringList tiposDeParte();
QStringList partesDoTipo(const QString &tipoRazao, bool *tipoEncontrado);

// Owner of a phone or channel list: a party (code and type) or one contact.
struct DonoLista {
    bool contato = false; // contact level: crs holds the contact code
    QString crs;
    QString idtRS;
};

struct DadosFone {
    QString cIdFone;
    QString cIdFoneOp;
    QString ddd;
    QString fone;   // masked text of the chosen box; empty for none
    bool oitoDigitos = true;
    QString observacao;
};
struct DadosComunicacao {
    QString cIdCom;
    QString comunicacao;
    QString observacao;
};

db::Resultado listarFones(const DonoLista &dono);
std::optional<db::Linha> lerFone(const DonoLista &dono, qint32 idFone);
// idFone 0 inserts for the owner; otherwise updates kind, operator, area code,
// number and note of that row.
void GRAVAR_SIS_RS_IDFONE(const DonoLista &dono, const DadosFone &d, qint32 idFone);
void excluirFone(const DonoLista &dono, qint32 idFone);

db::Resultado listarComunicacoes(const DonoLista &dono);
std::optional<db::Linha> lerComunicacao(const DonoLista &dono, qint32 idCom);
void GRAVAR_SIS_RS_IDCOM(const DonoLista &dono, const DadosComunicacao &d, qint32 idCom);
void excluirComunicacao(const DonoLista &dono, qint32 idCom);

} // namespace arv::partes

#pragma once

#include "parties/cep_dados.h"

#include "core/db/aviso.h"
#include "core/db/resultado.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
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

// Inserts (ctato 0: with the session user and date) or updates one live contact;
// the key. An update of a contact that another workstation deleted meanwhile is
// refused (key 0 with the message) and does not revive it.
db::ComAviso<qint32> GRAVAR_SIS_RAZAO_CONTATO(const DadosContato &d, qint32 ctato, const db::Sessao &sessao);
db::ComAviso<qint32> GRAVAR_SIS_RAZAO_CONTATO(db::Conexao &c, const DadosContato &d, qint32 ctato,
                                              const db::Sessao &sessao);
// Marks a live contact deleted; its phones and channels stay. Refused when it is
// no longer live.
db::Verificacao excluirContato(qint32 ctato);
db::Verificacao excluirContato(db::Conexao &c, qint32 ctato);
// One contact with its type and job-title names. Codes as text; fields the
// screens tell apart when NULL are db::Campo.
struct ContatoLido {
    qint32 CTATO = 0;
    db::Campo NOME_CONTATO;
    QString CRS, IDtRS, IDtipoctato;
    db::Campo TIPO_CONTATO; // the type's name, NULL when the type is not registered
    db::Campo cCARGO;       // the registered job title's code, NULL when none is registered
    QString NOME_CARGO;
    db::Campo FONE, CELULAR, EMAIL;
    std::optional<QDate> DT_UCTO, DT_NIVER, DT_EM;
    QString CUS, SIT_REG;
};
// One contact with its type and job-title names, whatever its state.
std::optional<ContatoLido> lerContato(qint32 ctato);

// The register of a party type given as text, from the party-type map; empty when the type has none.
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
// A live contact of the search with its type, job title and party names (the
// party's empty when the filter's party type has no register).
struct ContatoListado {
    qint32 CTATO = 0;
    QString NOME_CONTATO, FONE, CELULAR, EMAIL;
    std::optional<QDate> DT_UCTO, DT_NIVER, DT_EM;
    QString CUS, IDtipoctato, TIPO_CONTATO, cCARGO, NOME_CARGO;
    QString CRS, RAZAO_SOCIAL, IDtRS, TIPO_RS;
};
// The live contacts the filter selects, with their type, job title and party names.
std::vector<ContatoListado> pesquisarContatos(const FiltroContato &f);

// The party of the party chooser: a client or supplier head office or single
// registration by its exact name. Codes as text.
struct ParteContato {
    QString RAZAO_SOCIAL, CRS, IDcRS, CMZ, IDtRS;
};
std::optional<ParteContato> parteDoContato(const QString &tipoRazao, const QString &razaoSocial);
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

// A phone row with its kind and operator names. Codes as text.
struct FoneLido {
    qint32 IDFONE = 0;
    QString cIDFONE, cIDFoneop, DDD;
    db::Campo FONE;
    db::Campo TDIGIT; // "8" when written from the 8-digit box
    QString OBSERVACAO, NOME_IDFONE, NOME_OPERADORA;
};
// A channel row (e-mail, messenger, ...) with its kind's name.
struct ComunicacaoLida {
    qint32 IDCOM = 0;
    QString cIDCOM, COMUNICACAO, OBSERVACAO, NOME_IDCOM;
};

// The owner's live phones, by number.
std::vector<FoneLido> listarFones(const DonoLista &dono);
std::optional<FoneLido> lerFone(const DonoLista &dono, qint32 idFone);
// idFone 0 inserts for the owner; otherwise updates kind, operator, area code,
// number and note of that live row. Refused when the row was deleted meanwhile.
db::Verificacao GRAVAR_SIS_RS_IDFONE(const DonoLista &dono, const DadosFone &d, qint32 idFone);
db::Verificacao GRAVAR_SIS_RS_IDFONE(db::Conexao &c, const DonoLista &dono, const DadosFone &d, qint32 idFone);
db::Verificacao excluirFone(const DonoLista &dono, qint32 idFone);
db::Verificacao excluirFone(db::Conexao &c, const DonoLista &dono, qint32 idFone);

// The owner's live channels, by text.
std::vector<ComunicacaoLida> listarComunicacoes(const DonoLista &dono);
std::optional<ComunicacaoLida> lerComunicacao(const DonoLista &dono, qint32 idCom);
db::Verificacao GRAVAR_SIS_RS_IDCOM(const DonoLista &dono, const DadosComunicacao &d, qint32 idCom);
db::Verificacao GRAVAR_SIS_RS_IDCOM(db::Conexao &c, const DonoLista &dono, const DadosComunicacao &d, qint32 idCom);
db::Verificacao excluirComunicacao(const DonoLista &dono, qint32 idCom);
db::Verificacao excluirComunicacao(db::Conexao &c, const DonoLista &dono, qint32 idCom);

} // namespace arv::partes

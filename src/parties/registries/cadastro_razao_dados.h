#pragma once

#include "core/db/consulta.h"
#include "core/db/resultado.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
}

namespace arv::partes {

// One party register kept by a party-registry screen, and the lists its pickers
// read. Table and column names are fixed data of each registry, never typed.
struct RegistroRazao {
    QString tabela;          // "SIS_RS_INSTITUICAO_FINANCEIRA"
    QString tabelaTipos;     // the type list that sets IDtRS
    QString colunaTipo;      // its name column ("TIPO_RS", "TIPO_ADM")
    QString tabelaEspecies;  // the species list (IDeRS); empty without species
    // The display shows the species code the register row holds even where the
    // species list lacks it; otherwise only a code the list has is shown.
    bool especieDoRegistro = false;
    // The display keeps the postal-code key the register row holds even where no
    // postal-code row answers it, so a change that leaves the address alone
    // stores it again; otherwise only a key the postal-code table has is shown.
    bool cepDoRegistro = false;
    bool temAgencia = false; // AGENCIA, DV_AG, GERENTE and the central-bank number NR_BCO
    bool temClasseAdm = false; // cRSADM, named by sis_rs_administradora_tipo
    bool gravaAtualizacao = false; // DT_ATUA on insert and update
    bool mostraExcluido = false;   // the display reads the row whatever its state
    bool temFantasiaIe = true;     // FANTASIA, IE and LOCAL_REFERENCIA are the register's
    bool temContador = false;      // the responsible accountant: NOME_CONTADOR, CPF, CRC
    bool emissaoNula = false;      // DT_EM stays NULL on insert
    // Update and delete touch the live row only, and say when it is gone.
    bool soLinhaViva = false;
    bool temEtiqueta = false;         // the short label ETIQUETA, beside the trade name
    bool temContatoPrincipal = true;  // CONTATO_PRINCIPAL
    bool temReferencia = true;        // LOCAL_REFERENCIA, where the register keeps FANTASIA and IE
    QString classe;                   // CLASSE written on insert ("J"); empty: not written
    // A party that is a person or a company: CLASSE ("F"/"J") and the NF-e
    // indicator indIEDest; the documents of the other class are stored NULL.
    bool temClasse = false;
    bool temCpfRg = false;          // CPF and RG beside CNPJ and IE
    // IDtRS is written by the insert only: a change keeps the stored party type.
    bool tipoSoNaInclusao = false;
    // CLASSE and indIEDest are written by the insert only; a change keeps the stored ones.
    bool classeSoNaInclusao = false;
    // The insert keeps the trade name's first characters (0: all of it).
    int fantasiaNaInclusao = 0;
    // The partner's own columns: mobile, share and capital, office held; no fax,
    // site or place description. The type and the label name are written on
    // insert only, and an empty share or capital leaves the stored one. (Its
    // class, documents and label name are read as temClasse, temCpfRg and
    // temEtiqueta read them.)
    bool temSocio = false;
};

// A party row as the screen holds it: codes as decimal text, empty for NULL.
struct DadosRazao {
    QString CRS, IDcRS, IDtRS, IDeRS, NR_BCO, cRSADM;
    QString RAZAO_SOCIAL, AGENCIA, DV_AG, FANTASIA;
    QString IDcep, NUMERO, COMPLEMENTO, CCE;
    QString CNPJ, IE, TELEFONE, FAX, EMAIL, SITE, CONTATO_PRINCIPAL, GERENTE, LOCAL_REFERENCIA;
    QString NOME_CONTADOR, CPF, CRC;
    // The partner's (share and capital as typed, "12,5"; OC_EP "S" or "N").
    QString ETIQUETA, CLASSE, RG, indIEDest, CELULAR, PartSoc, vCAPSOCIAL, OC_EP;
    // DT_EM and DT_ATUA as the save writes them ("yyyy-MM-dd"); empty: today's.
    QString dataGravacao;
};

// A stored row with the names its codes stand for and its address chain.
struct RazaoLida {
    DadosRazao d;
    QString classeEncontrada;       // IDcRS as found in SIS_RS_IDCADASTRO; empty when absent
    QString CADASTRO;               // that class's name
    QString especieEncontrada;      // IDeRS as found in the species list; empty when absent
    QString TIPO, ESPECIE_RS, FANTASIA_BANCO, TIPO_RSADM;
    QString CEP, ENDERECO, LOGRADOURO, CLG, cBAIRRO, BAIRRO, cMun, CIDADE, cUF, UF, ESTADO, cPAIS, PAIS, REGIAO;
    QString NOME_CCE;
    QString SPS;                    // the status code
    QString DT_EM, DT_ATUA;         // as stored, "yyyy-MM-dd"
    db::Campo CNPJ_lido, TELEFONE_lido, FAX_lido, IE_lido;
    // The partner's share and capital as stored ("12.5000", "1.50") and the
    // office flag, NULL kept apart from a value.
    db::Campo PartSoc_lido, vCAPSOCIAL_lido, OC_EP_lido;
};

// One entry of a pick list: the name shown and the code it stands for.
struct ItemCodigo {
    QString nome;
    qint64 codigo = 0;
};
// The live rows of a reference list, in name order; names that are NULL give no entry.
std::vector<ItemCodigo> itensComCodigo(const QString &tabela, const QString &colunaNome, const QString &colunaCodigo);

// The stored party by its code; nothing when there is none (the bank's
// display reads live rows only).
std::optional<RazaoLida> lerRazao(const RegistroRazao &r, qint64 crs);

struct Insercao {
    qint64 crs = 0;
    QString recusa; // the duplicate message; empty when inserted
    // The postal code chosen was deleted meanwhile: nothing is written.
    bool cepAusente = false;
};
// A new party (SIT_REG "E", DT_EM / HR_EM now, CUS the user) in one transaction on
// the given connection; gives the code the insert got. A postal code is stored
// only while it is registered, held until the commit.
Insercao inserirRazao(db::Conexao &c, const RegistroRazao &r, const DadosRazao &d, qint32 cus);
// The same when the register keeps one party per document: inside one
// transaction the kind's type row is locked, the document looked up (any state)
// and the row written only when no other holds it.
struct DocumentoUnico {
    qint32 idtRS = 0;
    QString tipoPessoa; // "PESSOA FISICA" (CPF) or "PESSOA JURIDICA" (CNPJ)
    QString numero;     // as shown, mask included
};
Insercao inserirRazao(db::Conexao &c, const RegistroRazao &r, const DadosRazao &d, qint32 cus,
                      const DocumentoUnico &documento);
// Rewrites the descriptive columns of the party d.CRS. Perdida when the register
// keeps live rows only and the row is no longer live; CepAusente when a postal
// code other than the row's own was deleted meanwhile (nothing is written).
enum class Atualizacao { Gravada, Perdida, CepAusente };
Atualizacao atualizarRazao(db::Conexao &c, const RegistroRazao &r, const DadosRazao &d);
// Marks the party deleted (SIT_REG "X"); false as for the update.
bool excluirRazao(const RegistroRazao &r, qint64 crs);

// Whether another row of the register (any state) holds the phone (TELEFONE) or
// fax (FAX) number as shown; exceto leaves the row being edited out.
bool numeroJaCadastrado(const RegistroRazao &r, const QString &coluna, const QString &numero,
                        std::optional<qint64> exceto);

// The condition of a search by one criterion of the registries' "OUTROS":
// "CEP" (a postal-code row key), "CNPJ" and "FONE" (as stored, mask included),
// "INSCR.ESTADUAL", "CODIGO", "CPF", "RG" and the address's "ENDEREÇO_RUA",
// "ENDEREÇO_NR", "ENDEREÇO_COMPL"; empty for any other criterion or an empty value.
db::Consulta condicaoCriterio(const QString &criterio, const QString &valor);

// The party's live contacts (of its type, when one is given), each row in the
// order of the contacts grid's columns.
std::vector<QStringList> contatosDaParte(qint64 crs, const QString &idtRS);

// The first character of a name that the registries' names should not hold
// (",", "/", "Ã", "Ç", "&", "+", "\\", "[", "{", "]"), as the message that tells
// it; nothing for a name without one.
std::optional<QString> VERIFICAR_CARACTER(const QString &nome);

} // namespace arv::partes

/*
 * Keeps the references of a credit file, driving several tables with one set of SQL routines.
 * Constant lists of fields and grid columns go into descriptors, built once per screen, that name
 * the table, key, owner column, controls and steps of a kind on the owner's or the partner's side.
 * The screen finds a descriptor by side and kind text, then hands it back to list, read, save or
 * delete. Saves and deletes run in a transaction that locks the rows concerned first. Deleting
 * only marks the row: SIT_REG goes from 'E' to 'X', and the lists and reads take 'E' rows alone.
 */
#include "finance/registrations/credit_files/ficha_referencias.h"

#include "core/db/conexao.h"
#include "core/db/gravacao.h"
#include "core/db/leitura.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "core/db/valor.h"

namespace arv::cadastros {

namespace {

// The reads and the transactions below name the same connection.
const QString kConexao = QStringLiteral("ARVENTIS");

using F = FormaCampo;
constexpr auto centro = ui::Grade::Alinhamento::CentroCentro;
constexpr auto esquerda = ui::Grade::Alinhamento::EsquerdaCentro;

// Table, code column and name column, in that order. itensFonte lists the choices from them and
// juncaoFonte joins the table back to show the name, so a renamed column has to be changed here
// for both.
constexpr FonteCodigo kBancos{u"FINZTR_BANCO_CENTRAL", u"cBCO", u"NOME_BANCO"};
constexpr FonteCodigo kOrgaos{u"SIS_SRS_ORGAORESTRICAO", u"cORGR", u"NOME_ORGAO"};
constexpr FonteCodigo kParceiros{u"SIS_SRS_PARCEIRO", u"cPARCER", u"NOME_PARCEIRO"};

// ---- Bank references ---------------------------------------------------------------

constexpr QStringView kGerenteFalta = u"É Obrigatório Informar o Nome do GERENTE, OU CONTATO BANCARIO !";
constexpr QStringView kBancoFalta = u"É Obrigatório Informar o Nome do BANCO !";
constexpr QStringView kAgenciaFalta = u"É Obrigatório Informar o A AGENCIA DA CONTA CORRENTE !";
constexpr QStringView kContaFalta = u"É Obrigatório Informar o A  CONTA CORRENTE !";
constexpr QStringView kDesdeFalta = u"É Obrigatório Informar o A  DATA DA ABERTURA DA CONTA CORRENTE !";
constexpr QStringView kFoneFalta = u"É Obrigatório Informar o TELEFONE DO CONTATO DA CONTA CORRENTE !";
constexpr QStringView kEmailBancoFalta = u"É Obrigatório Informar o EMAIL DA CONTA CORRENTE !";
constexpr QStringView kRefBancoFalta = u"É Obrigatório Informar A REFERENCIA BANCARIA OBTIDA !";

// The first entry is the table column and the second the control. Inserts, updates and the value
// lookup follow this list, so a column missing here is never written. At most one entry may be of
// the F::Codigo form, because campoCodigo stops at the first and only that one is joined for its
// name.
constexpr CampoReferencia kBancariaDono[] = {
    {u"CONTATO_BANCARIO", u"TXTGERENTE_REFCLI", F::Texto, 60, u"NOME DO GERENTE .:", kGerenteFalta, 1, 0},
    {u"cBCO", u"CMBBANCO_REFCLI", F::Codigo, 0, u"NOME DO BANCO:", kBancoFalta, 0, 0, u"LBLcBCO_REFCLI", &kBancos},
    {u"AGENCIA", u"TXTAGENCIA_REFCLI", F::Texto, 10, u"NR AGENCIA.:", kAgenciaFalta, 0, 1},
    {u"CONTA", u"TXTCC_REFCLI", F::Texto, 30, u"CONTA CORRENTE.:", kContaFalta, 0, 2},
    {u"CONTA_DESDE", u"TXTCONTADESDE_REFCLI", F::Texto, 10, u"CONTA DESDE:", kDesdeFalta, 0, 4},
    {u"TELEFONE", u"MSKTELEFONE_REFCLI_BANCARIO", F::Fone, 9, u"TELEFONE.:", kFoneFalta, 0, 3},
    {u"EMAIL", u"TXTEMAIL_REFCLI_BANCARIA", F::Texto, 100, u"EMAIL DO GERENTE .:", kEmailBancoFalta, 1, 1},
    {u"REFERENCIA_BANCARIA", u"TXTREFERENCIA_BANCARIA", F::Detalhes, 255, u"OBSERVAÇOES OBTIDAS NA PESQUISA GERENTE .:",
     kRefBancoFalta, 2, 0},
};
// Same columns as the owner's list, in the same order, but bound to the partner's own controls.
// Both sides share kDuplicadoBancaria, so cBCO, AGENCIA and CONTA have to stay in both.
constexpr CampoReferencia kBancariaSocio[] = {
    {u"CONTATO_BANCARIO", u"TXTGERENTE_REFSOCIO", F::Texto, 60, u"NOME DO GERENTE .:", kGerenteFalta, 1, 0},
    {u"cBCO", u"CMBBANCO_REFSOCIO", F::Codigo, 0, u"NOME DO BANCO:", kBancoFalta, 0, 0, u"LBLcBCO_REFSOCIO", &kBancos},
    {u"AGENCIA", u"TXTAGENCIA_REFSOCIO", F::Texto, 10, u"NR AGENCIA.:", kAgenciaFalta, 0, 1},
    {u"CONTA", u"TXTCC_REFSOCIO", F::Texto, 30, u"CONTA CORRENTE.:", kContaFalta, 0, 2},
    {u"CONTA_DESDE", u"TXTCONTADESDE_REFSOCIO", F::Texto, 10, u"CONTA DESDE:", kDesdeFalta, 0, 4},
    {u"TELEFONE", u"MSKTELEFONE_REFSOCIO_BANCARIO", F::Fone, 9, u"TELEFONE AGENCIA.:", kFoneFalta, 0, 3},
    {u"EMAIL", u"TXTEMAIL_REFSOCIO_BANCARIA", F::Texto, 100, u"EMAIL DO GERENTE .:", kEmailBancoFalta, 1, 1},
    {u"REFERENCIA_BANCARIA", u"TXTREFERENCIA_BANCARIA_SOCIO", F::Detalhes, 255,
     u"OBSERVAÇOES OBTIDAS NA PESQUISA GERENTE .:", kRefBancoFalta, 2, 0},
};
// The last entry of a column names what linhasReferencias reads from its result: a column of the
// reference table, or one of the two aliases it makes, CHAVE for the key and NOME_FONTE for the
// joined name. The key comes first in each grid of this file.
constexpr ColunaReferencia kGradeBancariaDono[] = {
    {u"ID", 900, centro, u"CHAVE"},           {u"NOME DO CONTATO", 4000, esquerda, u"CONTATO_BANCARIO"},
    {u"TELEFONE", 1500, centro, u"TELEFONE"}, {u"EMAIL", 2500, centro, u"EMAIL"},
    {u"CONTA CORRENTE", 2000, esquerda, u"CONTA"}, {u"AGENCIA", 1000, esquerda, u"AGENCIA"},
    {u"NOME DO BANCO", 3000, esquerda, u"NOME_FONTE"}, {u"CONTA DESDE", 1500, esquerda, u"CONTA_DESDE"},
    {u"REFERENCIA BANCARIA", 7000, esquerda, u"REFERENCIA_BANCARIA"},
};
constexpr ColunaReferencia kGradeBancariaSocio[] = {
    {u"ID", 900, centro, u"CHAVE"},           {u"NOME DO CONTATO", 6000, esquerda, u"CONTATO_BANCARIO"},
    {u"TELEFONE", 1500, centro, u"TELEFONE"}, {u"EMAIL", 1500, centro, u"EMAIL"},
    {u"CONTA CORRENTE", 1500, esquerda, u"CONTA"}, {u"AGENCIA", 1000, esquerda, u"AGENCIA"},
    {u"NOME DO BANCO", 3000, esquerda, u"NOME_FONTE"}, {u"CONTA DESDE", 1500, esquerda, u"CONTA_DESDE"},
    {u"REFERENCIA BANCARIA", 7000, esquerda, u"REFERENCIA_BANCARIA"},
};
// Columns that, with the owner, make a bank reference the same. Account 10 and account 11 at one
// bank and agency are two references; account 10 twice is refused. Each name must also stand in
// the field lists, because incluir uses the field found without testing for null.
constexpr QStringView kDuplicadoBancaria[] = {u"cBCO", u"AGENCIA", u"CONTA"};

// ---- Commercial references ---------------------------------------------------------

constexpr QStringView kEmpresaFalta = u"É Obrigatório Informar o Nome da EMPRESA DO CONTATO COMERCIAL !";
constexpr QStringView kContatoComFalta = u"É Obrigatório Informar o Nome DO CONTATO COMERCIAL DA EMPRESA !";
constexpr QStringView kEmailComFalta = u"É Obrigatório Informar o EMAIL DO CONTATO COMERCIAL !";
constexpr QStringView kRefComFalta = u"É Obrigatório Informar A REFERENCIA COMERCIAL OBTIDA !";
constexpr QStringView kCnpjFalta = u"É Obrigatório Informar O CNPJ !";

constexpr CampoReferencia kComercialDono[] = {
    {u"NOME_EMPRESA", u"TXTNOME_EMPRESA_REFCLI", F::Texto, 60, u"NOME DA EMPRESA:", kEmpresaFalta, 0, 0},
    {u"CONTATO_EMPRESA", u"TXTCONTATOEMPRESA_REFCLI", F::Texto, 60, u"CONTATO DA EMPRESA .:", kContatoComFalta, 1, 0},
    {u"TELEFONE", u"MSKTELEFONE_REFCLI_COM", F::Fone, 9, u"TELEFONE :", kFoneFalta, 0, 2},
    {u"EMAIL", u"TXTEMAIL_REFCLI_COM", F::Texto, 100, u"EMAIL DO CONTATO .:", kEmailComFalta, 1, 1},
    {u"REFERENCIA_COMERCIAL", u"TXTOBS_REFCLI_COM", F::Detalhes, 255, u"OBSERVAÇOES CONTATOS EMPRESA .:", kRefComFalta,
     2, 0},
    {u"CNPJ", u"MSKCNPJ_REFCLI_COM", F::Cnpj, 18, u"CNPJ EMPRESA:", kCnpjFalta, 0, 1},
};
constexpr CampoReferencia kComercialSocio[] = {
    {u"NOME_EMPRESA", u"TXTNOMEEMPRESA_REFSOCIO", F::Texto, 50, u"NOME DA EMPRESA:", kEmpresaFalta, 0, 0},
    {u"CONTATO_EMPRESA", u"TXTCONTATOEMPRESA_REFSOCIO", F::Texto, 50, u"CONTATO DA EMPRESA .:", kContatoComFalta, 1, 0},
    {u"TELEFONE", u"MSKTELEFONE_REFSOCIO_COM", F::Fone, 9, u"TELEFONE :", kFoneFalta, 0, 2},
    {u"EMAIL", u"TXTEMAIL_REFSOCIO_COM", F::Texto, 100, u"EMAIL DO CONTATO .:", kEmailComFalta, 0, 3},
    {u"REFERENCIA_COMERCIAL", u"TXTOBS_REFSOCIO_COM", F::Detalhes, 255,
     u"OBSERVAÇOES OBTIDAS NA PESQUISA CONTATOS EMPRESA .:", kRefComFalta, 2, 0},
    {u"CNPJ", u"MSKCNPJ_REFSOCIO_COM", F::Cnpj, 18, u"CNPJ EMPRESA:", kCnpjFalta, 0, 1},
};
// Serves both sides, since the owner's and the partner's field lists write the same columns. It
// has no NOME_FONTE: a commercial reference holds no F::Codigo field, so nothing is joined.
constexpr ColunaReferencia kGradeComercial[] = {
    {u"ID", 900, centro, u"CHAVE"},
    {u"NOME DA EMPRESA", 6000, esquerda, u"NOME_EMPRESA"},
    {u"CONTATO DA EMPRESA", 6000, esquerda, u"CONTATO_EMPRESA"},
    {u"TELEFONE", 1500, centro, u"TELEFONE"},
    {u"EMAIL", 1500, centro, u"EMAIL"},
    {u"CNPJ", 1500, esquerda, u"CNPJ"},
    {u"REFERENCIA COMERCIAL", 7000, esquerda, u"REFERENCIA_COMERCIAL"},
};
// The CNPJ alone decides. A blank one is compared as its empty mask, not as null, so one owner can
// hold a single commercial reference without CNPJ and the second is refused as repeated.
constexpr QStringView kDuplicadoComercial[] = {u"CNPJ"};

// ---- Restriction bodies and partner firms ---------------------------------------

constexpr QStringView kObsPesquisa = u"OBSERVAÇOES OBTIDAS NA PESQUISA CONTATOS EMPRESA .:";
constexpr QStringView kInfoObtida = u"INFORMAÇÃO OBTIDA:";
constexpr QStringView kOrgaoFalta = u"É Obrigatório Informar o ORGAO DE RESTRIÇÃO !";
constexpr QStringView kInfoOrgaoFalta = u"É Obrigatório Informar A INFORMAÇÃO OBTIDA ATRAVES DO ORGAO DE RESTRIÇÃO !";
constexpr QStringView kRestricoesFalta = u"É Obrigatório Informar OS DETALHES DAS RESTRIÇOES OBTIDAS !";
constexpr QStringView kInfoParceiroFalta = u"É Obrigatório Informar A INFORMAÇÃO OBTIDA ATRAVES DO PARCEIRO !";

constexpr CampoReferencia kRestricaoDono[] = {
    {u"cORGR", u"CMBORGAORESTRICAO", F::Codigo, 0, u"", kOrgaoFalta, 0, 0, u"LBLcORGR", &kOrgaos},
    {u"INFO_OBTIDA", u"CMBINFORESTRICAO", F::Achado, 0, kInfoObtida, kInfoOrgaoFalta, 1, 0},
    {u"REFERENCIA_OBTIDA", u"TXTRESTRIÇOES", F::Detalhes, 255, kObsPesquisa, kRestricoesFalta, 2, 0},
};
// The control names carry accented letters, as in TXTRESTRIÇOES_SOCIO. The descriptor repeats that
// name in mostraSalvar, so the two spellings have to match letter for letter.
constexpr CampoReferencia kRestricaoSocio[] = {
    {u"cORGR", u"CMBORGAORESTRREFSOCIO", F::Codigo, 0, u"ORGÃO DE RESTRIÇÃO", kOrgaoFalta, 0, 0, u"LBLcORGR_SOCIO",
     &kOrgaos},
    {u"INFO_OBTIDA", u"CMBINFORESTRICAO_SOCIO", F::Achado, 0, kInfoObtida, kInfoOrgaoFalta, 0, 1},
    {u"REFERENCIA_OBTIDA", u"TXTRESTRIÇOES_SOCIO", F::Detalhes, 255, kObsPesquisa, kRestricoesFalta, 2, 0},
};
constexpr ColunaReferencia kGradeRestricao[] = {
    {u"ID", 900, centro, u"CHAVE"},
    {u"ORGÃO DE RESTRIÇÃO", 6000, esquerda, u"NOME_FONTE"},
    {u"INFORMAÇÃO", 3000, centro, u"INFO_OBTIDA"},
    {u"REFERENCIA DO ORGÃO DE RESTRIÇÃO", 6000, centro, u"REFERENCIA_OBTIDA"},
};
// One reference per restriction body for each owner: what was found plays no part in the
// comparison, so a new finding from the same body is entered by changing the existing row.
constexpr QStringView kDuplicadoRestricao[] = {u"cORGR"};

constexpr CampoReferencia kParceirosDono[] = {
    {u"cPARCER", u"CMBPARCEIROS", F::Codigo, 0, u"", u"É Obrigatório Informar o PARCEIRO !", 0, 0, u"LBLcPARCER",
     &kParceiros},
    {u"INFO_OBTIDA", u"CMBINFOPARCEIRO", F::Achado, 0, kInfoObtida, kInfoParceiroFalta, 1, 0},
    {u"REFERENCIA_OBTIDA", u"TXTREFERENCIA_PARCEIRO", F::Detalhes, 255, kObsPesquisa,
     u"É Obrigatório Informar OS DETALHES DAS REFERENCIA OBTIDAS DO PARCEIRO !", 2, 0},
};
constexpr ColunaReferencia kGradeParceiros[] = {
    {u"ID", 900, centro, u"CHAVE"},
    {u"PARCEIRO", 6000, esquerda, u"NOME_FONTE"},
    {u"INFORMAÇÃO", 3000, centro, u"INFO_OBTIDA"},
    {u"REFERENCIA DO PARCEIRO", 6000, centro, u"REFERENCIA_OBTIDA"},
};
constexpr QStringView kDuplicadoParceiros[] = {u"cPARCER"};

// ---- Other references ----------------------------------------------------------------

constexpr QStringView kContatoFalta = u"É Obrigatório Informar o CONTATO !";
constexpr QStringView kOutrasFalta = u"É Obrigatório Informar OS DETALHES DAS REFERENCIA OBTIDAS  !";

constexpr CampoReferencia kOutrasCliente[] = {
    {u"NOME_CONTATO", u"TXTCONTATO_REFCLI_OUTROS", F::Texto, 60, u"NOME DO CONTATO:", kContatoFalta, 0, 0},
    {u"INFO_OBTIDA", u"CMBINFOOUTROS", F::Achado, 0, kInfoObtida, kInfoParceiroFalta, 1, 0},
    {u"REFERENCIA_OBTIDA", u"TXTOUTRASREFERENCIAS", F::Detalhes, 255,
     u"OBSERVAÇOES OBTIDAS EM OUTRAS PESQUISA COM OS DADOS DA EMPRESA .:", kOutrasFalta, 2, 0},
    {u"TELEFONE", u"MSKTELEFONE_REFCLI_OUTROS", F::Fone, 9, u"TELEFONE :", u"", 0, 1},
    {u"EMAIL", u"TXTEMAIL_REFCLI_OUTRAS", F::Texto, 100, u"EMAIL DO CONTATO .:", u"", 0, 2},
};
// Has no INFO_OBTIDA, so saves from the company's screen never name that column. The grid and the
// duplicate column are still shared with the client's list.
constexpr CampoReferencia kOutrasEmpresa[] = {
    {u"NOME_CONTATO", u"TXTCONTATO_REFCLI_OUTROS", F::Texto, 60, u"NOME DO CONTATO:", kContatoFalta, 0, 0},
    {u"REFERENCIA_OBTIDA", u"TXTOUTRASREFERENCIAS", F::Detalhes, 255, u"OBSERVAÇOES .:", kOutrasFalta, 2, 0},
    {u"TELEFONE", u"MSKTELEFONE_REFCLI_OUTROS", F::Fone, 9, u"TELEFONE :", u"", 0, 1},
    {u"EMAIL", u"TXTEMAIL_REFCLI_OUTRAS", F::Texto, 100, u"EMAIL DO CONTATO .:", u"", 0, 2},
};
constexpr ColunaReferencia kGradeOutras[] = {
    {u"ID", 900, centro, u"CHAVE"},
    {u"NOME DO CONTATO", 4000, esquerda, u"NOME_CONTATO"},
    {u"TELEFONE", 1500, centro, u"TELEFONE"},
    {u"EMAIL", 2500, centro, u"EMAIL"},
    {u"INFORMAÇÃO", 3000, centro, u"INFO_OBTIDA"},
    {u"REFERENCIA OBTIDA", 6000, centro, u"REFERENCIA_OBTIDA"},
};
// The contact's name alone marks a repeat within one owner. Two contacts with the same name are
// refused even when their telephones differ.
constexpr QStringView kDuplicadoOutras[] = {u"NOME_CONTATO"};

using T = TipoReferencia;
using L = LadoReferencia;

// Chooses by screen and side. The table depends on both, the key column and the field lists on the
// side alone. The owner column, the steps and the procedure numbers are not set here: montar adds
// them before the descriptor is stored.
DescritorReferencia bancaria(Ficha f, L lado)
{
    const bool dono = lado == L::Dono;
    const bool cli = f == Ficha::Cliente;
    DescritorReferencia d;
    d.ficha = f;
    d.lado = lado;
    d.tipo = T::Bancaria;
    // This text is the lookup key of descritorReferencia and is compared exactly. The delete
    // button asks for "2-BANCARIA" on both sides to learn their maintenance steps, so this kind
    // must exist for owner and partner on both screens.
    d.textoTipo = u"2-BANCARIA";
    d.tabela = cli ? (dono ? u"SIS_RS_CLIENTE_FICHACADE_BANCARIA" : u"SIS_RS_CLIENTE_SOCIO_FICHACADE_BANCARIA")
                   : (dono ? u"SIS_RS_EMPRESA_FICHACADE_BANCARIA" : u"SIS_RS_SOCIO_FICHACADE_BANCARIA");
    d.chave = dono ? u"IDfcB" : u"IDfsB";
    // The span only points at the constant list, which lives as long as the program; copying a
    // descriptor copies no fields.
    d.campos = dono ? std::span<const CampoReferencia>(kBancariaDono) : std::span<const CampoReferencia>(kBancariaSocio);
    d.grade = dono ? std::span<const ColunaReferencia>(kGradeBancariaDono)
                   : std::span<const ColunaReferencia>(kGradeBancariaSocio);
    // Goes into ORDER BY as written, so it needs its alias: A is the reference table and J the
    // joined registry. Sorting by name here means the contact's name, not the bank's.
    d.ordemNome = u"A.CONTATO_BANCARIO";
    d.duplicado = kDuplicadoBancaria;
    d.painel = dono ? (cli ? u"FRAREFCLI_BANCARIA" : u"FRAREFEMPRESA_BANCARIA") : u"FRAREFSOCIO_BANCARIA";
    d.painelGrade = dono ? (cli ? u"FRAREFCLI_BANCARIA_GRID" : u"FRAREFEMPRESA_BANCARIA_GRID") : u"FRAREFSOCIO_BANCARIA_GRID";
    d.nomeGrade = dono ? u"GRIDBANCARIA" : u"GRIDSOCIOBANCARIA";
    d.fechar = dono ? u"BTFECHAR_REFCLI_BANCARIA" : u"BTFECHAR_REFSOCIO_BANCARIA";
    d.rotuloChave = dono ? u"LBLIDfcB" : u"LBLIDfsB";
    d.mostraSalvar = dono ? u"TXTREFERENCIA_BANCARIA" : u"TXTREFERENCIA_BANCARIA_SOCIO";
    return d;
}

DescritorReferencia comercial(Ficha f, L lado)
{
    const bool dono = lado == L::Dono;
    const bool cli = f == Ficha::Cliente;
    DescritorReferencia d;
    d.ficha = f;
    d.lado = lado;
    d.tipo = T::Comercial;
    d.textoTipo = u"1-COMERCIAL";
    d.tabela = cli ? (dono ? u"SIS_RS_CLIENTE_FICHACADE_COMERCIAL" : u"SIS_RS_CLIENTE_SOCIO_FICHACADE_COMERCIAL")
                   : (dono ? u"SIS_RS_EMPRESA_FICHACADE_COMERCIAL" : u"SIS_RS_SOCIO_FICHACADE_COMERCIAL");
    d.chave = dono ? u"IDfcC" : u"IDfsC";
    d.campos = dono ? std::span<const CampoReferencia>(kComercialDono) : std::span<const CampoReferencia>(kComercialSocio);
    d.grade = kGradeComercial;
    // The sides sort by different columns although they share one grid: the owner's list by
    // company name, the partner's by the contact in that company.
    d.ordemNome = dono ? u"A.NOME_EMPRESA" : u"A.CONTATO_EMPRESA";
    d.duplicado = kDuplicadoComercial;
    d.painel = dono ? (cli ? u"FRAREFCLI_COMERCIAL" : u"FRAREFEMPRESA_COMERCIAL") : u"FRAREFSOCIO_COMERCIAL";
    d.painelGrade =
        dono ? (cli ? u"FRAREFCLI_COMERCIAL_GRID" : u"FRAREFEMPRESA_COMERCIAL_GRID") : u"FRAREFSOCIO_COMERCIAL_GRID";
    d.nomeGrade = dono ? u"GRIDCOM" : u"GRIDSOCIOCOM";
    d.fechar = dono ? u"BTFECHAR_REFCLI_COM" : u"BTFECHAR_REFSOCIO_COM";
    d.rotuloChave = dono ? u"LBLIDfcC" : u"LBLIDfsC";
    d.mostraSalvar = dono ? u"TXTOBS_REFCLI_COM" : u"TXTOBS_REFSOCIO_COM";
    return d;
}

// Takes no screen because montar asks for this kind only when building the client's descriptors;
// hence the fixed Ficha::Cliente and the client tables on both sides.
DescritorReferencia restricao(L lado)
{
    const bool dono = lado == L::Dono;
    DescritorReferencia d;
    d.ficha = Ficha::Cliente;
    d.lado = lado;
    d.tipo = T::Restricao;
    d.textoTipo = u"3-ORGÃO RESTRIÇÃO";
    d.tabela = dono ? u"sis_rs_cliente_fichacade_ogrstr" : u"SIS_RS_CLIENTE_SOCIO_FICHACADE_ORGRSTR";
    d.chave = dono ? u"IDfcR" : u"IDfsR";
    d.campos = dono ? std::span<const CampoReferencia>(kRestricaoDono) : std::span<const CampoReferencia>(kRestricaoSocio);
    d.grade = kGradeRestricao;
    // Sorts by the body's name, which exists only through the join. It works because both field
    // lists of this kind hold the code field cORGR; without it the statement would name a J that
    // is not there.
    d.ordemNome = u"J.NOME_ORGAO";
    d.duplicado = kDuplicadoRestricao;
    d.painel = dono ? u"FRAREFCLI_ORGRESTRICAO" : u"FRAREFSOCIO_ORGRSTR";
    d.painelGrade = dono ? u"FRAREFCLI_ORGRESTRICAO_GRID" : u"FRAREFSOCIO_ORGRSTR_GRID";
    d.nomeGrade = dono ? u"GRIDORGRESTRICAO" : u"GRIDSOCIOORGRSTR";
    d.fechar = dono ? u"BTFECHAR_REFCLI_RSTR" : u"BTFECHAR_REFSOCIO_RSTR";
    d.rotuloChave = dono ? u"LBLIDfcR" : u"LBLIDfsR";
    d.legendaPainel = dono ? u"ORGAOS DE RESTRIÇÃO" : u"";
    d.mostraSalvar = dono ? u"TXTRESTRIÇOES" : u"TXTRESTRIÇOES_SOCIO";
    return d;
}

// Built for the client only and without setting lado, which keeps its default. numerar, montar and
// the lookup all read that field, so the default decides under which side this kind is found.
DescritorReferencia parceiros()
{
    DescritorReferencia d;
    d.ficha = Ficha::Cliente;
    d.tipo = T::Parceiros;
    d.textoTipo = u"4-PARCEIROS";
    d.tabela = u"SIS_RS_CLIENTE_FICHACADE_PARCEIRO";
    d.chave = u"IDfcP";
    d.campos = kParceirosDono;
    d.grade = kGradeParceiros;
    d.ordemNome = u"J.NOME_PARCEIRO";
    d.duplicado = kDuplicadoParceiros;
    d.painel = u"FRAREFCLI_PARCEIRO";
    d.painelGrade = u"FRAREFCLI_PARCEIRO_GRID";
    d.nomeGrade = u"GRIDPARCEIROS";
    d.fechar = u"BTFECHAR_REFCLI_PARCEIRO";
    d.rotuloChave = u"LBLIDfcP";
    d.legendaPainel = u"PARCEIROS COMERCIAIS";
    d.mostraSalvar = u"TXTREFERENCIA_PARCEIRO";
    return d;
}

DescritorReferencia outras(Ficha f)
{
    const bool cli = f == Ficha::Cliente;
    DescritorReferencia d;
    d.ficha = f;
    d.tipo = T::Outras;
    d.textoTipo = u"5-OUTRAS";
    d.tabela = cli ? u"SIS_RS_CLIENTE_FICHACADE_OUTROS" : u"SIS_RS_EMPRESA_FICHACADE_OUTROS";
    d.chave = u"IDfcO";
    // The two lists have five and four entries and so are arrays of different types. Turning each
    // into a span first gives both branches one type that keeps its length.
    d.campos = cli ? std::span<const CampoReferencia>(kOutrasCliente) : std::span<const CampoReferencia>(kOutrasEmpresa);
    d.grade = kGradeOutras;
    d.ordemNome = u"A.NOME_CONTATO";
    d.duplicado = kDuplicadoOutras;
    d.painel = cli ? u"FRAREFCLI_INFO" : u"FRAREFEMPRESA_OUTROS";
    d.painelGrade = cli ? u"FRAREFCLI_INFO_GRID" : u"FRAREFEMPRESA_OUTROS_GRID";
    d.nomeGrade = u"GRIDOUTRAS";
    d.fechar = u"BTFECHAR_REFCLI_OUTROS";
    d.rotuloChave = u"LBLIDfcO";
    // The company's panel has no finding: the contact is what the user fills first.
    d.mostraSalvar = cli ? u"TXTOUTRASREFERENCIAS" : u"TXTCONTATO_REFCLI_OUTROS";
    d.salvarEmQualquerModo = !cli;
    return d;
}

// The procedure numbers and names each screen gives its reference procedures.
void numerar(DescritorReferencia &d)
{
    // Reads ficha, lado and tipo, so those must be settled before the call. The restriction and
    // partner-firm cases do not look at the screen, since montar builds them for the client alone.
    const bool cli = d.ficha == Ficha::Cliente;
    const bool dono = d.lado == L::Dono;
    struct N {
        int clique, carregar, gravar, fechar;
    };
    // Zeroed first, so a kind without a case would carry zeros instead of indeterminate numbers.
    N n{};
    switch (d.tipo) {
    case T::Bancaria:
        // The four numbers follow the order of N: click, load, save, close. For the client's own
        // bank references that is 14, 108, 95 and 124; for the partner's on the company screen it
        // is 21, 96, 92 and 106. Swapping two of them compiles but gives a procedure another one's
        // number.
        n = cli ? (dono ? N{14, 108, 95, 124} : N{22, 110, 105, 127}) : (dono ? N{14, 94, 86, 104} : N{21, 96, 92, 106});
        d.nomeCarregar = dono ? u"CARREGAR_GRIDREFCLI_BANCARIA" : u"CARREGAR_GRIDREFSOCIO_BANCARIO";
        d.procAjustar = cli ? (dono ? 111 : 107) : (dono ? 97 : 93);
        d.nomeAjustar = dono ? u"AJUSTAR_GRIDREFCLI_BANCARIA" : u"AJUSTAR_GRIDREFSOCIO_BANCARIA";
        break;
    case T::Comercial:
        n = cli ? (dono ? N{15, 112, 98, 125} : N{23, 114, 104, 128}) : (dono ? N{15, 98, 89, 105} : N{22, 100, 91, 107});
        d.nomeCarregar = dono ? u"CARREGAR_GRIDREFCLI_COMERCIAL" : u"CARREGAR_GRIDREFSOCIO_COMERCIAL";
        d.procAjustar = cli ? (dono ? 109 : 113) : (dono ? 95 : 99);
        d.nomeAjustar = dono ? u"AJUSTAR_GRIDREFCLI_COMERCIAL" : u"AJUSTAR_GRIDREFSOCIO_COMERCIAL";
        break;
    case T::Restricao:
        n = dono ? N{17, 116, 101, 126} : N{24, 118, 106, 129};
        d.nomeCarregar = dono ? u"CARREGAR_GRIDREFCLI_ORGRSTR" : u"CARREGAR_GRIDREFSOCIO_ORGRSTR";
        d.procAjustar = dono ? 115 : 117;
        d.nomeAjustar = dono ? u"AJUSTAR_GRIDREFCLI_ORGRSTR" : u"AJUSTAR_GRIDREFSOCIO_ORGRSTR";
        d.nomeGravar = dono ? u"GRAVAR_SIS_RS_CLIENTE_FICHACADE_RESTRICAO" : u"GRAVAR_SIS_RS_CLIENTE_SOCIO_FICHACADE_RESTRICAO";
        break;
    case T::Parceiros:
        n = N{19, 120, 102, 123};
        d.nomeCarregar = u"CARREGAR_GRIDREFCLI_PARCEIRO";
        d.procAjustar = 119;
        d.nomeAjustar = u"AJUSTAR_GRIDREFCLI_PARCEIRO";
        break;
    case T::Outras:
        n = cli ? N{18, 121, 103, 122} : N{18, 103, 90, 114};
        // Both files log this list under the company search list's name.
        d.nomeCarregar = u"CARREGAR_GRIDSELRAZAO";
        d.procAjustar = cli ? 121 : 102;
        d.nomeAjustar = u"AJUSTAR_GRIDREFCLI_OUTROS";
        break;
    }
    d.procClique = n.clique;
    d.procCarregar = n.carregar;
    d.procGravar = n.gravar;
    d.procFechar = n.fechar;
}

std::vector<DescritorReferencia> montar(Ficha f)
{
    std::vector<DescritorReferencia> v;
    // Completes a descriptor with what depends on screen and side rather than on the kind. All
    // kinds of one side therefore share their include and maintenance steps, which lets the delete
    // button recognise the side from the step alone.
    const auto passos = [&](DescritorReferencia d) {
        const bool dono = d.lado == L::Dono;
        if (f == Ficha::Cliente) {
            d.dono = dono ? u"CRS" : u"CRSocio";
            d.passoIncluir = dono ? 67 : 1016;
            d.passoManter = dono ? 68 : 1017;
        } else {
            d.dono = dono ? u"CRS" : u"CRSocio";
            d.passoIncluir = dono ? 2243 : 2246;
            d.passoManter = dono ? 2244 : 2248;
        }
        // Has to come before the push, which stores a copy: numbers set on d afterwards would be
        // lost.
        numerar(d);
        v.push_back(d);
    };
    // The owner's lists load in this order: bank, commercial, restriction bodies,
    // other references and, last, the client's partner firms.
    passos(bancaria(f, L::Dono));
    passos(comercial(f, L::Dono));
    if (f == Ficha::Cliente)
        passos(restricao(L::Dono));
    passos(outras(f));
    if (f == Ficha::Cliente)
        passos(parceiros());
    // The partner's kinds follow in the owner's order. The client ends with eight descriptors and
    // the company with five, as restriction bodies (twice) and partner firms are the client's
    // only.
    passos(bancaria(f, L::Socio));
    passos(comercial(f, L::Socio));
    if (f == Ficha::Cliente)
        passos(restricao(L::Socio));
    return v;
}

// Descriptors hold views of literals, while the SQL pieces and the keys of r.valores are QString;
// this makes the copy where one is needed.
QString s(QStringView v)
{
    return v.toString();
}

// The registry joined for the name of a reference's code.
QString juncaoFonte(const DescritorReferencia &d)
{
    const CampoReferencia *c = d.campoCodigo();
    if (!c)
        return QString();
    // For a bank reference this gives " LEFT JOIN FINZTR_BANCO_CENTRAL J ON J.cBCO = A.cBCO". The
    // left join keeps a reference whose code has no match, with a null name. The registry's own
    // SIT_REG is not tested, so a bank withdrawn later still shows its name on old references.
    return QStringLiteral(" LEFT JOIN ") + s(c->fonte->tabela) + QStringLiteral(" J ON J.") + s(c->fonte->codigo)
           + QStringLiteral(" = A.") + s(c->coluna);
}

// Must agree with juncaoFonte: both ask campoCodigo, so the J column is selected exactly when J is
// joined. The common alias NOME_FONTE lets grids read the name without knowing which registry it
// came from.
QString colunaNomeFonte(const DescritorReferencia &d)
{
    const CampoReferencia *c = d.campoCodigo();
    return c ? QStringLiteral(", J.") + s(c->fonte->nome) + QStringLiteral(" AS NOME_FONTE") : QString();
}

// Turns the text of a field into what is stored, and also into what incluir compares when it looks
// for a repeat, so both see the same value. A column absent from r.valores counts as empty text.
db::Valor valorCampo(const CampoReferencia &c, const ReferenciaFicha &r)
{
    const auto it = r.valores.find(s(c.coluna));
    const QString v = it == r.valores.end() ? QString() : it->second;
    switch (c.forma) {
    case F::Codigo: return db::codigoOuNulo(v);
    // An empty telephone is stored as its blank mask, never as null, and the CNPJ below likewise.
    // Comparisons with stored rows depend on it: were one side null and the other the mask, two
    // blank values would no longer match.
    case F::Fone: return v.isEmpty() ? db::Valor(QStringLiteral("____-____")) : db::Valor(v);
    case F::Cnpj: return v.isEmpty() ? db::Valor(QStringLiteral("__.___.___/____-__")) : db::Valor(v);
    default: return db::textoOuNulo(v);
    }
}

// Locks the owner so that two workstations adding one reference check and
// insert one after the other. A client may be shown deleted; every other
// owner must be live.
bool travarDono(db::Conexao &c, const DescritorReferencia &d, const db::Valor &dono)
{
    // A null code equals no row in SQL, so no owner could be locked; the caller reports it like an
    // owner that is gone.
    if (dono.ehNulo())
        return false;
    // Must run inside the caller's transaction, since a FOR UPDATE lock lasts only until that
    // ends.
    if (d.lado == L::Dono) {
        if (d.ficha == Ficha::Cliente)
            return !c.consultar(QStringLiteral("SELECT CRS FROM SIS_RS_CLIENTE WHERE CRS = ? FOR UPDATE"), {dono}).vazio();
        return db::travarRegistroVivo(c, QStringLiteral("SIS_RS_EMPRESA"), QStringLiteral("CRS"), dono).ok;
    }
    if (d.ficha == Ficha::Cliente)
        return db::travarRegistroVivo(c, QStringLiteral("SIS_RS_CLIENTE_SOCIO"), QStringLiteral("CRSocio"), dono).ok;
    // The company partner's own table calls its key CRS, while the reference rows that point to it
    // use CRSocio. The name from d.dono would therefore be wrong here.
    return db::travarRegistroVivo(c, QStringLiteral("SIS_RS_SOCIO"), QStringLiteral("CRS"), dono).ok;
}

// The order matters: lock the owner, look for a repeat, then insert. Searching before the lock
// would let two workstations both find nothing and both insert. A refusal returns 0 with a notice
// and writes nothing.
db::ComAviso<qint32> incluir(db::Conexao &c, const DescritorReferencia &d, const ReferenciaFicha &r, qint32 cus,
                             QDate dataSessao)
{
    const db::Valor dono = db::codigoOuNulo(r.dono);
    if (!travarDono(c, d, dono))
        return {0, db::avisoRegistroExcluido()};
    // The same reference, in any state, is kept already.
    QString where = s(d.dono) + QStringLiteral(" = ?");
    db::Parametros pd{dono};
    for (QStringView col : d.duplicado) {
        const db::Valor v = valorCampo(*d.campo(col), r);
        // In SQL "= NULL" is never true, so a null needs IS NULL and takes no parameter. A bank
        // reference with a null bank code gives "CRSocio = ? AND cBCO IS NULL AND AGENCIA = ? AND
        // CONTA = ?" with three values: owner, agency and account.
        if (v.ehNulo()) {
            where += QStringLiteral(" AND ") + s(col) + QStringLiteral(" IS NULL");
        } else {
            where += QStringLiteral(" AND ") + s(col) + QStringLiteral(" = ?");
            pd.push_back(v);
        }
    }
    if (!c.consultar(QStringLiteral("SELECT ") + s(d.chave) + QStringLiteral(" FROM ") + s(d.tabela)
                         + QStringLiteral(" WHERE ") + where + QStringLiteral(" LIMIT 1"),
                     pd)
             .vazio())
        return {0, db::Aviso{textoReferenciaRepetida(), QString(), db::Aviso::Icone::Informacao}};

    // Column names and values grow side by side, and the order has to stay equal: owner, IDtREF,
    // the kind's fields, then CUS, DT_EM and HR_EM. An addition to one needs its partner at the
    // same place in the other.
    QString colunas = s(d.dono) + QStringLiteral(", IDtREF");
    db::Parametros v{dono, db::codigoOuNulo(r.IDtREF)};
    for (const CampoReferencia &campo : d.campos) {
        colunas += QStringLiteral(", ") + s(campo.coluna);
        v.push_back(valorCampo(campo, r));
    }
    // A CUS of 0 is stored as null, so the row does not point to a user numbered 0.
    v.push_back(cus == 0 ? db::Valor::nulo() : db::Valor(cus));
    v.push_back(dataSessao.toString(QStringLiteral("yyyy-MM-dd")));
    v.push_back(db::horaBanco());
    QString marcas;
    // One mark per value, each with its comma, because the literal 'E' for SIT_REG follows. A bank
    // reference has 8 fields, so 2 + 8 + 3 = 13 marks stand for the first 13 of its 14 columns.
    for (size_t i = 0; i < v.size(); ++i)
        marcas += QStringLiteral("?, ");
    c.executar(QStringLiteral("INSERT INTO ") + s(d.tabela) + QStringLiteral(" (") + colunas
                   + QStringLiteral(", CUS, DT_EM, HR_EM, SIT_REG) VALUES (") + marcas + QStringLiteral("'E')"),
               v);
    // Read straight after the insert on the same connection, before another statement could change
    // what the last id refers to.
    return {static_cast<qint32>(c.ultimoId()), std::nullopt};
}

// Rewrites every field of the kind, so a column absent from r.valores is overwritten with its
// empty value rather than left alone. Owner, IDtREF, CUS and the entry date and time are not in
// the SET and keep what the insert gave them.
db::ComAviso<qint32> alterar(db::Conexao &c, const DescritorReferencia &d, const ReferenciaFicha &r)
{
    const db::Valor chave = db::codigoOuNulo(r.chave);
    if (chave.ehNulo())
        return {0, db::avisoRegistroExcluido()};
    // Locks the row while it is still live. If another workstation deleted it since it was shown,
    // the notice goes back and the update is not run.
    if (const db::Verificacao vivo = db::travarRegistroVivo(c, s(d.tabela), s(d.chave), chave); !vivo)
        return {0, vivo.aviso};
    QString sets;
    db::Parametros v;
    for (const CampoReferencia &campo : d.campos) {
        sets += (sets.isEmpty() ? QString() : QStringLiteral(", ")) + s(campo.coluna) + QStringLiteral(" = ?");
        v.push_back(valorCampo(campo, r));
    }
    v.push_back(chave);
    c.executar(QStringLiteral("UPDATE ") + s(d.tabela) + QStringLiteral(" SET ") + sets + QStringLiteral(" WHERE ")
                   + s(d.chave) + QStringLiteral(" = ? AND SIT_REG = 'E'"),
               v);
    // Gives back the key it received, so the caller finds the row's key in the result after a
    // change just as after an insert.
    return {static_cast<qint32>(chave.numero()), std::nullopt};
}

} // namespace

// Null means the kind has no registry behind it, as with commercial and other references; the join
// and the name column are then left out.
const CampoReferencia *DescritorReferencia::campoCodigo() const
{
    for (const CampoReferencia &c : campos)
        if (c.forma == FormaCampo::Codigo)
            return &c;
    return nullptr;
}

// Compares the table column, not the control name, and gives null when the kind lacks it.
const CampoReferencia *DescritorReferencia::campo(QStringView coluna) const
{
    for (const CampoReferencia &c : campos)
        if (c.coluna == coluna)
            return &c;
    return nullptr;
}

// Both lists are built on the first call, whichever screen asks, and never change afterwards.
// Pointers and spans into them, such as those descritorReferencia returns, therefore stay valid
// until the program ends.
std::span<const DescritorReferencia> descritoresReferencia(Ficha ficha)
{
    static const std::vector<DescritorReferencia> cliente = montar(Ficha::Cliente);
    static const std::vector<DescritorReferencia> empresa = montar(Ficha::Empresa);
    return ficha == Ficha::Cliente ? cliente : empresa;
}

// A kind the screen does not have, such as "4-PARCEIROS" on the company's or on the partner's
// side, gives null, and so does an empty or differently spelt text.
const DescritorReferencia *descritorReferencia(Ficha ficha, LadoReferencia lado, QStringView textoTipo)
{
    for (const DescritorReferencia &d : descritoresReferencia(ficha))
        if (d.lado == lado && d.textoTipo == textoTipo)
            return &d;
    return nullptr;
}

const QStringList &achadosReferencia()
{
    static const QStringList achados = {QStringLiteral("NADA CONSTA-SEM RESTRIÇOES"),
                                        QStringLiteral("CLIENTE COM RESTRIÇOES")};
    return achados;
}

QString textoReferenciaRepetida()
{
    return QStringLiteral("JA EXISTE UM ARQUIVO SALVO ,COM OS DADOS INMFORMADOS ,POR FAVOR UTILIZE A OPÇÃO DE "
                          "MANUTENÇÃO ,SE DESEJA ALTERAR OS DADOS");
}

// Offers only live rows that have both code and name, so the code can be read as an integer
// without a null test. Equal names are ordered by code, which keeps their order the same from one
// reading to the next.
std::vector<ItemFonte> itensFonte(const FonteCodigo &fonte)
{
    std::vector<ItemFonte> itens;
    // Table and column names cannot be bound as parameters, so they are joined into the text, here
    // and in the other statements. They must come from the constants of this file, never from
    // typed text; typed values go through the ? marks.
    const db::Resultado r = db::lerEm(kConexao, QStringLiteral("SELECT ") + s(fonte.codigo) + QStringLiteral(" AS CODIGO, ")
                                                    + s(fonte.nome) + QStringLiteral(" AS NOME FROM ") + s(fonte.tabela)
                                                    + QStringLiteral(" WHERE SIT_REG = 'E' AND ") + s(fonte.nome)
                                                    + QStringLiteral(" IS NOT NULL AND ") + s(fonte.codigo)
                                                    + QStringLiteral(" IS NOT NULL ORDER BY ") + s(fonte.nome)
                                                    + QStringLiteral(", ") + s(fonte.codigo));
    for (const db::Linha &l : r)
        itens.push_back({l.texto(u"NOME"), l.inteiro(u"CODIGO")});
    return itens;
}

// A new reference uses r.dono and ignores r.chave; a change uses r.chave and ignores the owner,
// cus and dataSessao. The value is the row's key, or 0 together with a notice when the save was
// refused.
db::ComAviso<qint32> gravarReferencia(const DescritorReferencia &d, const ReferenciaFicha &r, bool inclusao,
                                      qint32 cus, QDate dataSessao)
{
    return db::emTransacao(kConexao, [&](db::Conexao &c) {
        return inclusao ? incluir(c, d, r, cus, dataSessao) : alterar(c, d, r);
    });
}

// An empty key is refused before a transaction is opened. Otherwise the row is locked and marked
// in one transaction, and a row already deleted by someone else returns the notice without an
// update.
db::Verificacao excluirReferencia(const DescritorReferencia &d, const QString &chave)
{
    const db::Valor k = db::codigoOuNulo(chave);
    if (k.ehNulo())
        return db::Verificacao::recusada(db::avisoRegistroExcluido());
    return db::emTransacao(kConexao, [&](db::Conexao &c) {
        const db::Verificacao vivo = db::travarRegistroVivo(c, s(d.tabela), s(d.chave), k);
        if (vivo)
            c.executar(QStringLiteral("UPDATE ") + s(d.tabela) + QStringLiteral(" SET SIT_REG = 'X' WHERE ") + s(d.chave)
                           + QStringLiteral(" = ? AND SIT_REG = 'E'"),
                       {k});
        return vivo;
    });
}

// Marks only the partner's own row. Its references are not touched and keep their state, though
// travarDono accepts no new ones once the partner is no longer live.
db::Verificacao excluirSocioEmpresa(const QString &crSocio)
{
    const db::Valor k = db::codigoOuNulo(crSocio);
    if (k.ehNulo())
        return db::Verificacao::recusada(avisoSemSocio());
    return db::emTransacao(kConexao, [&](db::Conexao &c) {
        const db::Verificacao vivo = db::travarRegistroVivo(c, QStringLiteral("SIS_RS_SOCIO"), QStringLiteral("CRS"), k);
        if (vivo)
            c.executar(QStringLiteral("UPDATE SIS_RS_SOCIO SET SIT_REG = 'X' WHERE CRS = ? AND SIT_REG = 'E'"), {k});
        return vivo;
    });
}

std::vector<QStringList> linhasReferencias(const DescritorReferencia &d, qint32 dono, const QString &ordem)
{
    // The A. prefixes are needed because the joined registry can have the same column names:
    // SIT_REG and the code exist on both sides. Only the name is taken from J, so the columns read
    // by name are the reference's own.
    QString sql = QStringLiteral("SELECT A.") + s(d.chave) + QStringLiteral(" AS CHAVE, A.*") + colunaNomeFonte(d)
                  + QStringLiteral(" FROM ") + s(d.tabela) + QStringLiteral(" A") + juncaoFonte(d)
                  + QStringLiteral(" WHERE A.SIT_REG = 'E' AND A.") + s(d.dono) + QStringLiteral(" = ?");
    // The key as second criterion fixes the order of equal names. A text other than NOME or CODIGO
    // adds no ORDER BY, and the rows then come in whatever order the database gives.
    if (ordem == u"NOME")
        sql += QStringLiteral(" ORDER BY ") + s(d.ordemNome) + QStringLiteral(", A.") + s(d.chave);
    else if (ordem == u"CODIGO")
        sql += QStringLiteral(" ORDER BY A.") + s(d.chave);
    std::vector<QStringList> linhas;
    for (const db::Linha &l : db::lerEm(kConexao, sql, {dono})) {
        // Cells follow the order of d.grade, so they line up with the grid's columns and cell 0 is
        // the row's key.
        QStringList celulas;
        for (const ColunaReferencia &col : d.grade)
            celulas << l.texto(col.origem);
        linhas.push_back(celulas);
    }
    return linhas;
}

// Reads one reference with all its columns plus NOME_FONTE where the kind has a registry. There is
// no CHAVE alias here: the key is found under its own name, such as IDfcB.
std::optional<db::Linha> lerReferencia(const DescritorReferencia &d, qint32 chave)
{
    const db::Resultado r = db::lerEm(kConexao, QStringLiteral("SELECT A.*") + colunaNomeFonte(d) + QStringLiteral(" FROM ")
                                                    + s(d.tabela) + QStringLiteral(" A") + juncaoFonte(d)
                                                    + QStringLiteral(" WHERE A.SIT_REG = 'E' AND A.") + s(d.chave)
                                                    + QStringLiteral(" = ?"),
                                      {chave});
    // No row means the reference never existed or was deleted after the list was loaded, so
    // callers have to test the result before using it.
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

} // namespace arv::cadastros

#include "parties/cep_dados.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/passo_gravacao.h"
#include "core/db/gravacao.h"
#include "core/db/leitura_confirmada.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/consultas_validacao.h"

#include <QRegularExpression>

#include <map>

namespace arv::partes {

using namespace Qt::StringLiterals;
using db::Aviso;
using db::Conexao;
using db::Consulta;
using db::textoOuNulo;
using db::Valor;
using db::Verificacao;

namespace {

const QString conexaoPrincipal = QStringLiteral("ARVENTIS");

Valor codigo(const QString &texto)
{
    return db::codigoOuNulo(texto);
}

// Codes of kinds 4 and 5 are registered once per street: a registered district
// and street kind, both given, and the address. A code with no district or
// street kind given matches no row.
void daMesmaRua(Consulta &q, const QString &cBairro, const QString &clg, const QString &endereco)
{
    q.add(QStringLiteral("AND C.cBAIRRO = ? AND C.CLG = ? AND C.ENDERECO <=> ? "
                         "AND EXISTS (SELECT 1 FROM ZTR_BAIRRO B WHERE B.cBAIRRO = C.cBAIRRO) "
                         "AND EXISTS (SELECT 1 FROM ZTR_LOGRADOURO Z WHERE Z.CLG = C.CLG)"),
          {codigo(cBairro), codigo(clg), textoOuNulo(endereco)});
}

// The registered row a new code would repeat. A homologated code, by a user ("U")
// or by the system ("H"), is a registered one as much as one saved without
// homologation ("E"): the screen's check and the save's check under lock both
// read these rows.
Consulta cepJaCadastrado(const QString &cep, int tipo, const QString &cBairro, const QString &clg,
                         const QString &endereco)
{
    Consulta q(QStringLiteral("SELECT C.IDcep FROM ZTR_CEP C WHERE C.SIT_REG IN ('E', 'U', 'H') AND C.CEP = ?"), {cep});
    if (tipo == 4 || tipo == 5)
        daMesmaRua(q, cBairro, clg, endereco);
    q.add(QStringLiteral("ORDER BY C.IDcep LIMIT 1"));
    return q;
}

const QString conexaoCep = QStringLiteral("ARVENTIS18_CEP");

Conexao abrir(const QString &nome)
{
    return db::ABRIR_CONEXAO(nome);
}

// State value of the code index to the state's table: the 27 codes in lower
// case, compared exactly ("SP" in capitals is no state); TO and GO have tables
// of their own names.
QString tabelaDoEstado(const QString &uf)
{
    static const std::map<QString, QString> tabelas = [] {
        std::map<QString, QString> m;
        const QStringList siglas = {u"ac"_s, u"al"_s, u"am"_s, u"ap"_s, u"ba"_s, u"ce"_s, u"df"_s, u"es"_s, u"ma"_s,
                                    u"mg"_s, u"ms"_s, u"mt"_s, u"pa"_s, u"pb"_s, u"pe"_s, u"pi"_s, u"pr"_s, u"rj"_s,
                                    u"rn"_s, u"ro"_s, u"rr"_s, u"rs"_s, u"sc"_s, u"se"_s, u"sp"_s};
        for (const QString &s : siglas)
            m.emplace(s, s.toUpper());
        m.emplace(u"to"_s, u"tocantins"_s);
        m.emplace(u"go"_s, u"gO"_s);
        return m;
    }();
    const auto it = tabelas.find(uf);
    return it == tabelas.end() ? QString() : it->second;
}

Aviso avisoCepExistente(const QString &idCep)
{
    return Aviso{QStringLiteral("O CEP INFORMADO JA POSSUI CADASTRO FAVOR VERIFICAR ,PARA ATUALIZAR UTILIZE MANUTENÇAO "
                                ">> IDCEP ")
                     + idCep,
                 QString(), Aviso::Icone::Nenhum};
}

// The state's number that leads the codes of its cities (IBGE), by the index's state.
int numeroDoEstado(const QString &uf)
{
    static const std::map<QString, int> numeros{
        {u"ro"_s, 11}, {u"ac"_s, 12}, {u"am"_s, 13}, {u"rr"_s, 14}, {u"pa"_s, 15}, {u"ap"_s, 16}, {u"to"_s, 17},
        {u"ma"_s, 21}, {u"pi"_s, 22}, {u"ce"_s, 23}, {u"rn"_s, 24}, {u"pb"_s, 25}, {u"pe"_s, 26}, {u"al"_s, 27},
        {u"se"_s, 28}, {u"ba"_s, 29}, {u"mg"_s, 31}, {u"es"_s, 32}, {u"rj"_s, 33}, {u"sp"_s, 35}, {u"pr"_s, 41},
        {u"sc"_s, 42}, {u"rs"_s, 43}, {u"ms"_s, 50}, {u"mt"_s, 51}, {u"go"_s, 52}, {u"df"_s, 53}};
    const auto it = numeros.find(uf);
    return it == numeros.end() ? 0 : it->second;
}

bool cepCompleto(const QString &cep)
{
    static const QRegularExpression forma(QStringLiteral("^\\d{5}-\\d{3}$"));
    return forma.match(cep).hasMatch();
}

} // namespace

QString textoSituacaoCep(const db::Campo &sitReg)
{
    if (!sitReg || *sitReg == u"E")
        return QStringLiteral("CEP CADASTRADO SEM HOMOLOGAÇÃO");
    if (*sitReg == u"U")
        return QStringLiteral("CEP HOMOLOGADO POR USUARIO");
    if (*sitReg == u"H")
        return QStringLiteral("CEP HOMOLOGADO SISTEMA ARVENTIS 18.0");
    return QString();
}

bool cepHomologado(const db::Campo &sitReg)
{
    return sitReg && (*sitReg == u"H" || *sitReg == u"U");
}

Consulta selecaoCep()
{
    return Consulta(QStringLiteral(
        "SELECT C.IDcep, C.CEP, C.ENDERECO, C.IDtCEP, C.SIT_REG, C1.NUMERO, C1.COMPLEMENTO, C1.USUARIO, "
        "C2.NR_MAIORQ, C2.NR_MENORQ, C2.NR_MAIORQMENORQ, C3.CEP_LADO, CT.TIPO_CEP, B.cBAIRRO, B.BAIRRO, "
        "S.cMun, S.CIDADE, F.cUF, F.UF, F.ESTADO, P.cPAIS, P.PAIS, D.CCE, D.NOME_CCE, R.cREGIAO, R.REGIAO, "
        "Z.CLG, Z.LOGRADOURO "
        "FROM ZTR_CEP C "
        "LEFT JOIN ZTR_CEP_GDUSER C1 ON C1.IDCEP = C.IDcep "
        "LEFT JOIN ZTR_CEP_FAIXANR C2 ON C2.IDCEP = C.IDcep "
        "LEFT JOIN ZTR_CEP_LADO C3 ON C3.IDCEP = C.IDcep "
        "LEFT JOIN ZTR_CEP_IDTIPO CT ON CT.IDtCEP = C.IDtCEP "
        "LEFT JOIN ZTR_BAIRRO B ON B.cBAIRRO = C.cBAIRRO "
        "LEFT JOIN ZTR_CIDADE S ON S.cMun = B.cMun "
        "LEFT JOIN ZTR_UF F ON F.cUF = S.cUF "
        "LEFT JOIN ZTR_PAIS P ON P.cPAIS = F.cPAIS "
        "LEFT JOIN ZTR_COMPLEMENTO D ON D.CCE = C1.CCE "
        "LEFT JOIN ZTR_REGIAO R ON R.cREGIAO = B.cREGIAO "
        "LEFT JOIN ZTR_LOGRADOURO Z ON Z.CLG = C.CLG"));
}

QString CepLido::textoTipo() const
{
    return IDtCEP ? QString::number(*IDtCEP) + u'-' + TIPO_CEP : QString();
}

QString CepLido::textoComplemento() const
{
    return COMPLEMENTO ? NOME_CCE + u' ' + *COMPLEMENTO : QString();
}

CepLido cepLido(const db::Linha &l)
{
    CepLido c;
    c.IDcep = static_cast<qint32>(l.inteiro(u"IDcep"));
    c.CEP = l.texto(u"CEP");
    c.ENDERECO = l.texto(u"ENDERECO");
    if (const auto tipo = l.numero(u"IDtCEP"))
        c.IDtCEP = static_cast<qint32>(*tipo);
    c.TIPO_CEP = l.texto(u"TIPO_CEP");
    c.SIT_REG = l.campo(u"SIT_REG");
    c.NUMERO = l.texto(u"NUMERO");
    c.COMPLEMENTO = l.campo(u"COMPLEMENTO");
    c.USUARIO = l.texto(u"USUARIO");
    c.CCE = l.texto(u"CCE");
    c.NOME_CCE = l.texto(u"NOME_CCE");
    c.NR_MAIORQ = l.texto(u"NR_MAIORQ");
    c.NR_MENORQ = l.texto(u"NR_MENORQ");
    c.NR_MAIORQMENORQ = l.texto(u"NR_MAIORQMENORQ");
    c.CEP_LADO = l.texto(u"CEP_LADO");
    c.cBAIRRO = l.texto(u"cBAIRRO");
    c.BAIRRO = l.texto(u"BAIRRO");
    c.cMun = l.texto(u"cMun");
    c.CIDADE = l.texto(u"CIDADE");
    c.cUF = l.texto(u"cUF");
    c.UF = l.campo(u"UF");
    c.ESTADO = l.texto(u"ESTADO");
    c.cPAIS = l.texto(u"cPAIS");
    c.PAIS = l.campo(u"PAIS");
    c.cREGIAO = l.texto(u"cREGIAO");
    c.REGIAO = l.texto(u"REGIAO");
    c.CLG = l.texto(u"CLG");
    c.LOGRADOURO = l.texto(u"LOGRADOURO");
    return c;
}

namespace {
std::vector<CepLido> cepsLidos(const db::Resultado &r)
{
    std::vector<CepLido> ceps;
    ceps.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r)
        ceps.push_back(cepLido(l));
    return ceps;
}
} // namespace

std::optional<CepLido> lerCep(qint32 idCep, bool somenteVivo)
{
    Consulta c = selecaoCep();
    c.add(QStringLiteral("WHERE C.IDcep = ?"), {idCep});
    if (somenteVivo)
        c.add(QStringLiteral("AND C.SIT_REG = 'E'"));
    Conexao con = abrir(conexaoPrincipal);
    const db::Resultado r = con.consultar(c);
    if (r.vazio())
        return std::nullopt;
    return cepLido(r.primeira());
}

// A code shared by a deleted row and a live one is the live row's, as every
// look-up by text takes it; a code only a deleted row holds is still that row's.
const QString kPrimeiroCepVivo =
    QStringLiteral(" FROM ZTR_CEP WHERE CEP = ? ORDER BY CASE WHEN SIT_REG = 'E' THEN 0 ELSE 1 END, IDcep LIMIT 1");

qint32 idCepPorCodigo(const QString &cep)
{
    Conexao con = abrir(conexaoPrincipal);
    return con.valor(QStringLiteral("SELECT IDcep") + kPrimeiroCepVivo, {cep})
        .value_or(QString())
        .toInt();
}

qint32 tipoCepPorCodigo(const QString &cep)
{
    Conexao con = abrir(conexaoPrincipal);
    return con.valor(QStringLiteral("SELECT IDtCEP") + kPrimeiroCepVivo, {cep})
        .value_or(QString())
        .toInt();
}

db::ComAviso<bool> CONSULTAR_CEP(const QString &cep)
{
    db::ComAviso<bool> resposta;
    // A half-typed code has no row anywhere.
    if (!cepCompleto(cep))
        return resposta;

    struct Origem {
        QString endereco;
        QString tipoLogradouro;
        QString cidade;
        QString bairro;
        QString uf;
        qint32 clg = 0;
        qint32 cMun = 0;
    };
    std::optional<Origem> origem;
    {
        Conexao base = abrir(conexaoCep);
        const QString uf = base.valor(QStringLiteral("SELECT UF FROM cep_log_index WHERE cep5 = ? LIMIT 1"),
                                      {cep.left(5)})
                               .value_or(QString());
        const QString tabela = tabelaDoEstado(uf);
        if (!tabela.isEmpty()) {
            const db::Resultado r = base.consultar(
                QStringLiteral("SELECT cep, LOGRADOURO, Tp_Logradouro, cidade, BAIRRO FROM ")
                    + db::exigirIdentificador(tabela) + QStringLiteral(" WHERE cep = ? LIMIT 1"),
                {cep});
            if (!r.vazio()) {
                const db::Linha &l = r.primeira();
                Origem o;
                o.endereco = l.nulo(u"LOGRADOURO") ? QStringLiteral("N") : l.texto(u"LOGRADOURO");
                o.tipoLogradouro = l.texto(u"Tp_Logradouro");
                o.cidade = l.texto(u"cidade");
                o.bairro = l.nulo(u"BAIRRO") ? QStringLiteral("N") : l.texto(u"BAIRRO");
                o.uf = uf;
                o.clg = base.valor(QStringLiteral("SELECT cLG FROM ZTR_logradouro WHERE logradouro = ? LIMIT 1"),
                                   {o.tipoLogradouro})
                            .value_or(QString())
                            .toInt();
                // The city by its name: the base has no state column for it. Several
                // states have cities of one name: the one whose code the state's
                // number leads is taken, else the first.
                const int estado = numeroDoEstado(o.uf);
                for (const db::Linha &c : base.consultar(
                         QStringLiteral("SELECT cMun FROM ZTR_CIDADE WHERE MUNICIPIO = ? ORDER BY cMun"), {o.cidade})) {
                    const int cMun = c.texto(u"cMun").toInt();
                    if (o.cMun == 0 || cMun / 100000 == estado) {
                        o.cMun = cMun;
                        if (cMun / 100000 == estado)
                            break;
                    }
                }
                origem = o;
            }
        }
    }

    if (origem) {
        // Two workstations importing the same code at once: the reads lock what
        // they find (or the place where it would go), so the second one, run again
        // after the deadlock, finds the first one's rows and adds nothing. The code
        // is then registered all the same, and the caller finds it by its code.
        resposta.valor = db::emTransacao(conexaoPrincipal, [&](Conexao &con) {
            if (con.valor(QStringLiteral("SELECT IDcep FROM ZTR_CEP WHERE CEP = ? ORDER BY IDcep LIMIT 1 FOR UPDATE"),
                          {cep}))
                return true;
            // The live district of the name before a deleted namesake.
            const QString sqlBairro = QStringLiteral("SELECT cBAIRRO FROM ZTR_BAIRRO WHERE BAIRRO = ? AND cMun = ? "
                                                     "ORDER BY CASE WHEN SIT_REG = 'E' THEN 0 ELSE 1 END, cBAIRRO "
                                                     "LIMIT 1 FOR UPDATE");
            std::optional<QString> bairro = con.valor(sqlBairro, {origem->bairro, origem->cMun});
            if (!bairro) {
                con.executar(QStringLiteral("INSERT INTO ZTR_BAIRRO (cMun, BAIRRO, RHS, SIT_REG) VALUES (?, ?, 'E', 'E')"),
                             {origem->cMun, origem->bairro});
                bairro = QString::number(con.ultimoId());
            }
            con.executar(QStringLiteral("INSERT INTO ZTR_CEP (CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) "
                                        "VALUES (?, 1, ?, ?, ?, 'E')"),
                         {cep, origem->clg, origem->endereco, codigo(*bairro)});
            return true;
        });
        return resposta;
    }

    Conexao base = abrir(conexaoCep);
    const std::optional<QString> cidade =
        base.valor(QStringLiteral("SELECT NOME FROM cep_unico WHERE cep = ? LIMIT 1"), {cep});
    if (cidade) {
        resposta.aviso = Aviso{QStringLiteral("ESTE CEP TRATA SE DE UM CEP ESPECIFICO DE CIDADE ") + *cidade
                                   + QStringLiteral(" Por Favor Utilizise do Processo de Cadastro de Cep ,antes "
                                                    "cadastre o Bairro da Cidade e Faca o cadastro do CEP"),
                               QString(), Aviso::Icone::Nenhum};
    }
    return resposta;
}

namespace {

Aviso cepNaoLocalizado()
{
    return Aviso{QStringLiteral("O NUMERO DIGITADO NÃO FOI LOCALIZADO NO SISTEMA .POR "
                                "FAVOR VERIFIQUE SE O NUMERO DIGITADO ESTA CORRETO."),
                 QString(), Aviso::Icone::Nenhum};
}

} // namespace

Verificacao CONSISTIR_CEP_LISTADO(qint32 idCep)
{
    Conexao con = abrir(conexaoPrincipal);
    if (con.consultar(QStringLiteral("SELECT 1 FROM ZTR_CEP WHERE IDcep = ?"), {idCep}).vazio())
        return Verificacao::recusada(cepNaoLocalizado());
    return Verificacao::aceita();
}

// A homologated code, by a user ("U") or by the system ("H"), is a registered one
// as much as one saved without homologation ("E"): a new row of it would stand
// beside it, and a consultation would tell it missing.
Verificacao CONSISTIR_CEP_EXISTE(const QString &cep, qint32 pse)
{
    if (cep == cepVazio())
        return Verificacao::aceita();
    Conexao con = abrir(conexaoPrincipal);
    const db::Resultado r = con.consultar(
        QStringLiteral("SELECT CEP, IDtCEP, SIT_REG FROM ZTR_CEP WHERE CEP = ? AND SIT_REG IN ('E', 'U', 'H') "
                       "ORDER BY IDcep"),
        {cep});
    if (r.vazio()) {
        if (pse == 17 || pse == 18)
            return Verificacao::recusada(cepNaoLocalizado());
        return Verificacao::aceita();
    }
    if (pse == 16 && r.primeira().inteiro(u"IDtCEP") == 1) {
        // A code of the system's own base is named as such, not as a user's.
        if (r.primeira().texto(u"SIT_REG") == u"H")
            return Verificacao::recusada(Aviso{QStringLiteral("O CEP INFORMADO JA POSSUI CADASTRO - CEP HOMOLOGADO "
                                                              "PELO SISTEMA - FAVOR VERIFICAR O CEP DIGITADO"),
                                               QString(), Aviso::Icone::Nenhum});
        return Verificacao::recusada(Aviso{QStringLiteral("O CEP INFORMADO JA POSSUI CADASTRO - HOMOLOGADO PELO "
                                                          "USUARIO DO SISTEMA - POR FAVOR VERIFICAR ,PARA ATUALIZAR "
                                                          "UTILIZE MANUTENÇAO"),
                                           QString(), Aviso::Icone::Nenhum});
    }
    return Verificacao::aceita();
}

Verificacao CONSISTIR_CEP_CADASTRO(const CepParaConferir &c)
{
    const Consulta q = cepJaCadastrado(c.cep, c.idtCep, c.cBairro, c.clg, c.endereco);
    {
        Conexao con = abrir(conexaoPrincipal);
        const std::optional<QString> existente = con.valor(q.sql(), q.parametros());
        if (existente && c.pse == 16)
            return Verificacao::recusada(avisoCepExistente(*existente));
    }
    // Placeholders left in the suffix make no code of any type: such a code
    // would be stored with its "_" and never found again.
    const QString digitos = c.cep.mid(6, 3);
    bool numerico = digitos.size() == 3;
    for (QChar ch : digitos)
        numerico = numerico && ch >= u'0' && ch <= u'9';
    const int sufixo = digitos.toInt();
    if (!numerico || (c.idtCep == 1 && sufixo > 900) || (c.idtCep == 5 && sufixo < 900))
        return Verificacao::recusada(
            Aviso{QStringLiteral("O SUFIXO DO CEP INFORMADO NÃO E VALIDO"), QString(), Aviso::Icone::Nenhum});
    return Verificacao::aceita();
}

namespace {

Verificacao verificacaoDaExclusao(const texto::Checagem &c)
{
    if (c)
        return Verificacao::aceita();
    return Verificacao::recusada(Aviso{c.mensagem, QString(), Aviso::Icone::Nenhum});
}

} // namespace

Verificacao CONSISTIR_EXCLUSAO_CEP(qint32 idCep)
{
    // The one check of a code's users, shared with the validation routines.
    return verificacaoDaExclusao(db::checarExclusaoCep(idCep));
}

namespace {

// The postal-code screen, whose writers record their failures under their own tags.
constexpr qint32 kFormularioCep = 134;

db::ComAviso<qint32> gravarCep(Conexao &con, db::PassoDaGravacao &passo, const DadosCep &d, qint32 idCep)
{
    passo.recomecar();
    const QString situacao = d.homologado ? QStringLiteral("U") : QStringLiteral("E");
    const int tipo = d.idtCep.toInt();
    const bool incluir = idCep == 0;
    if (incluir) {
        // The new-code check again, under lock (it reads the latest rows and locks
        // the place of the code): two workstations registering one code at once
        // cannot both pass it.
        Consulta q = cepJaCadastrado(d.cep, tipo, d.cBairro, d.clg, d.endereco);
        q.add(QStringLiteral("FOR UPDATE"));
        if (const std::optional<QString> existente = con.valor(q.sql(), q.parametros()))
            return {0, avisoCepExistente(*existente)};
        passo.em(26, QStringLiteral("GRAVAR_ZTR_CEP"), [&] {
            con.executar(QStringLiteral("INSERT INTO ZTR_CEP (IDtCEP, CEP, cBAIRRO, CLG, ENDERECO, SPS, SIT_REG) "
                                        "VALUES (?, ?, ?, ?, ?, ?, 'E')"),
                         {codigo(d.idtCep), d.cep, codigo(d.cBairro), codigo(d.clg), textoOuNulo(d.endereco),
                          d.homologado ? 806 : 807});
            idCep = static_cast<qint32>(con.ultimoId());
        });
    } else {
        // Postal codes are removed for good: a code removed on another workstation
        // meanwhile is not there to change.
        if (!con.valor(QStringLiteral("SELECT IDcep FROM ZTR_CEP WHERE IDcep = ? FOR UPDATE"), {idCep}))
            return {0, db::avisoRegistroExcluido()};
        passo.em(26, QStringLiteral("GRAVAR_ZTR_CEP"), [&] {
            con.executar(QStringLiteral("UPDATE ZTR_CEP SET IDtCEP = ?, CLG = ?, ENDERECO = ?, cBAIRRO = ?, "
                                        "SIT_REG = ? WHERE IDcep = ?"),
                         {codigo(d.idtCep), codigo(d.clg), textoOuNulo(d.endereco), codigo(d.cBairro), situacao,
                          idCep});
        });
    }

    // A postal row has at most the one model row of its type: a change of type
    // drops the model rows of the other types.
    const QString tabelaModelo = tipo == 5                ? QStringLiteral("ZTR_CEP_GDUSER")
                                 : tipo == 6              ? QStringLiteral("ZTR_CEP_FAIXANR")
                                 : (tipo == 2 || tipo == 3) ? QStringLiteral("ZTR_CEP_LADO")
                                                          : QString();
    // Part of the postal row's change of type.
    if (!incluir) {
        passo.em(26, QStringLiteral("GRAVAR_ZTR_CEP"), [&] {
            for (const QString &tabela :
                 {QStringLiteral("ZTR_CEP_GDUSER"), QStringLiteral("ZTR_CEP_FAIXANR"), QStringLiteral("ZTR_CEP_LADO")}) {
                if (tabela != tabelaModelo)
                    con.executar(QStringLiteral("DELETE FROM ") + tabela + QStringLiteral(" WHERE IDCEP = ?"), {idCep});
            }
        });
    }
    auto temModelo = [&](const QString &tabela) {
        return con.valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela + QStringLiteral(" WHERE IDCEP = ?"), {idCep})
                   .value_or(QString())
                   .toInt()
               > 0;
    };

    if (tipo == 5) {
        passo.em(52, QStringLiteral("GRAVAR_CEP_GDUSER"), [&] {
            if (!incluir && temModelo(tabelaModelo))
                con.executar(QStringLiteral("UPDATE ZTR_CEP_GDUSER SET USUARIO = ?, CCE = ?, NUMERO = ?, COMPLEMENTO = ?, "
                                            "SIT_REG = ? WHERE IDCEP = ?"),
                             {textoOuNulo(d.usuario), codigo(d.cce), textoOuNulo(d.numero), textoOuNulo(d.complemento),
                              situacao, idCep});
            else
                con.executar(QStringLiteral("INSERT INTO ZTR_CEP_GDUSER (IDCEP, USUARIO, NUMERO, COMPLEMENTO, CCE, SIT_REG) "
                                            "VALUES (?, ?, ?, ?, ?, ?)"),
                             {idCep, textoOuNulo(d.usuario), textoOuNulo(d.numero), textoOuNulo(d.complemento),
                              codigo(d.cce), situacao});
        });
    } else if (tipo == 6) {
        passo.em(54, QStringLiteral("GRAVAR_CEPFAIXANR"), [&] {
            if (!incluir && temModelo(tabelaModelo))
                con.executar(QStringLiteral("UPDATE ZTR_CEP_FAIXANR SET NR_MAIORQMENORQ = ?, NR_MAIORQ = ?, NR_MENORQ = ?, "
                                            "SIT_REG = ? WHERE IDCEP = ?"),
                             {textoOuNulo(d.numeroInicial), textoOuNulo(d.numeroInicial), textoOuNulo(d.numeroFinal),
                              situacao, idCep});
            else
                con.executar(QStringLiteral("INSERT INTO ZTR_CEP_FAIXANR (IDCEP, NR_MAIORQMENORQ, NR_MAIORQ, NR_MENORQ, "
                                            "SIT_REG) VALUES (?, ?, ?, ?, ?)"),
                             {idCep, textoOuNulo(d.numeroInicial), textoOuNulo(d.numeroInicial),
                              textoOuNulo(d.numeroFinal), situacao});
        });
    } else if (tipo == 2 || tipo == 3) {
        passo.em(55, QStringLiteral("GRAVAR_CEP_LADO"), [&] {
            const QString lado = tipo == 2 ? QStringLiteral("PAR") : QStringLiteral("IMPAR");
            if (!incluir && temModelo(tabelaModelo))
                con.executar(QStringLiteral("UPDATE ZTR_CEP_LADO SET CEP_LADO = ?, SIT_REG = ? WHERE IDCEP = ?"),
                             {lado, situacao, idCep});
            else
                con.executar(QStringLiteral("INSERT INTO ZTR_CEP_LADO (IDCEP, CEP_LADO, SIT_REG) VALUES (?, ?, ?)"),
                             {idCep, lado, situacao});
        });
    }
    return {idCep, std::nullopt};
}

} // namespace

db::ComAviso<qint32> GRAVAR_ZTR_CEP(const DadosCep &d, qint32 idCep)
{
    db::PassoDaGravacao passo(kFormularioCep);
    return passo.salvar([&] {
        return db::emTransacao(conexaoPrincipal, [&](Conexao &c) { return gravarCep(c, passo, d, idCep); });
    });
}

db::ComAviso<qint32> GRAVAR_ZTR_CEP(Conexao &c, const DadosCep &d, qint32 id)
{
    db::PassoDaGravacao passo(kFormularioCep);
    return passo.salvar([&] { return db::emTransacao(c, [&](Conexao &con) { return gravarCep(con, passo, d, id); }); });
}


Verificacao excluirCep(qint32 idCep)
{
    // Its own connection: the transaction begins read committed.
    Conexao c = db::exigirConexao(conexaoPrincipal);
    return excluirCep(c, idCep);
}

Verificacao excluirCep(Conexao &c, qint32 idCep)
{
    // The check again on what is committed once the row is held: an address
    // another workstation saved after the screen's check is seen.
    db::LeituraConfirmada nivel(c);
    return db::emTransacao(c, [&](Conexao &con) -> Verificacao {
        con.consultar(QStringLiteral("SELECT IDcep FROM ZTR_CEP WHERE IDcep = ? FOR UPDATE"), {idCep});
        if (Verificacao v = verificacaoDaExclusao(db::checarExclusaoCep(con, idCep)); !v)
            return v;
        con.executar(QStringLiteral("DELETE FROM ZTR_CEP_GDUSER WHERE IDCEP = ?"), {idCep});
        con.executar(QStringLiteral("DELETE FROM ZTR_CEP_FAIXANR WHERE IDCEP = ?"), {idCep});
        con.executar(QStringLiteral("DELETE FROM ZTR_CEP_LADO WHERE IDCEP = ?"), {idCep});
        con.executar(QStringLiteral("DELETE FROM ZTR_CEP WHERE IDcep = ?"), {idCep});
        return Verificacao::aceita();
    });
}

QString textoLimitePesquisaCep()
{
    return QStringLiteral("POR FAVOR ESPECIFIQUE MAIS DETALHADAMENTE A PESQUISA ,PARA OBTER O MELHOR RESULTADO - O "
                          "SISTEMA PAROU COM A PESQUISA POIS ATINGIU O NUMERO MAXIMO DE REGISTRO A SER PESQUISADO "
                          "PELO SISTEMA = 300 ESTE NUMERO PODE SER ATE 19.000 ,MAIS NÃO RECOMENDAMOS A ALTERAÇÃO DO "
                          "MESMO ,POIS PODE PROVOCAR LENTIDÃO NO ACESSO AOS DADOS DO SISTEMA");
}

namespace {
void adicionarOrdem(Consulta &c, const QString &ordem)
{
    if (ordem == u"CEP")
        c.add(QStringLiteral("ORDER BY C.CEP"));
    else if (ordem == u"ENDERECO")
        c.add(QStringLiteral("ORDER BY C.ENDERECO"));
}
} // namespace

Consulta consultaPesquisaCep(const FiltroPesquisaCep &f)
{
    Consulta c = selecaoCep();
    c.add(QStringLiteral("WHERE C.ENDERECO LIKE ?"), {db::padraoLike(f.texto, f.posicao)});
    if (!f.cUF.isEmpty())
        c.add(QStringLiteral("AND F.cUF = ?"), {codigo(f.cUF)});
    if (!f.cMun.isEmpty())
        c.add(QStringLiteral("AND S.cMun = ?"), {codigo(f.cMun)});
    if (!f.cBairro.isEmpty())
        c.add(QStringLiteral("AND B.cBAIRRO = ?"), {codigo(f.cBairro)});
    if (!f.clg.isEmpty())
        c.add(QStringLiteral("AND Z.CLG = ?"), {codigo(f.clg)});
    if (!f.cep.isEmpty() && f.cep != cepVazio())
        c.add(QStringLiteral("AND C.CEP = ?"), {f.cep});
    adicionarOrdem(c, f.ordem);
    c.add(QStringLiteral("LIMIT ") + QString::number(LIMITE_PESQUISA_CEP + 1));
    return c;
}

std::vector<CepLido> pesquisarCep(const FiltroPesquisaCep &f)
{
    Conexao con = abrir(conexaoPrincipal);
    return cepsLidos(con.consultar(consultaPesquisaCep(f)));
}

std::vector<CepLido> pesquisarCepCidade(const QString &cep, const QString &texto, texto::Casamento posicao,
                                        const QString &ordem)
{
    Consulta c = selecaoCep();
    c.add(QStringLiteral("WHERE C.CEP = ?"), {cep});
    if (!texto.isEmpty())
        c.add(QStringLiteral("AND C.ENDERECO LIKE ?"), {db::padraoLike(texto, posicao)});
    adicionarOrdem(c, ordem);
    Conexao con = abrir(conexaoPrincipal);
    return cepsLidos(con.consultar(c));
}

// The live row of a name before a deleted one of the same name: the lists offer live
// rows only, and a deleted namesake's code would be saved behind the name chosen.
std::optional<UfLida> ufPorNome(const QString &estado)
{
    Conexao con = abrir(conexaoPrincipal);
    const db::Resultado r =
        con.consultar(QStringLiteral("SELECT cUF, UF FROM ZTR_UF WHERE ESTADO = ? "
                                     "ORDER BY CASE WHEN SIT_REG = 'E' THEN 0 ELSE 1 END, cUF LIMIT 1"),
                      {estado});
    if (r.vazio())
        return std::nullopt;
    return UfLida{r.primeira().texto(u"cUF"), r.primeira().texto(u"UF")};
}

std::optional<CidadeLida> cidadePorNome(const QString &cidade, const QString &cUF)
{
    Consulta c(QStringLiteral("SELECT cMun, cUF FROM ZTR_CIDADE WHERE CIDADE = ?"), {cidade});
    if (!cUF.isEmpty())
        c.add(QStringLiteral("AND cUF = ?"), {codigo(cUF)});
    c.add(QStringLiteral("ORDER BY CASE WHEN SIT_REG = 'E' THEN 0 ELSE 1 END, CIDADE, cMun LIMIT 1"));
    Conexao con = abrir(conexaoPrincipal);
    const db::Resultado r = con.consultar(c);
    if (r.vazio())
        return std::nullopt;
    return CidadeLida{r.primeira().texto(u"cMun"), r.primeira().texto(u"cUF")};
}

std::optional<BairroLido> bairroPorNome(const QString &bairro, const QString &cMun)
{
    Conexao con = abrir(conexaoPrincipal);
    const db::Resultado r = con.consultar(
        QStringLiteral("SELECT B.cBAIRRO, B.BAIRRO, R.cREGIAO, R.REGIAO FROM ZTR_BAIRRO B "
                       "LEFT JOIN ZTR_REGIAO R ON R.cREGIAO = B.cREGIAO "
                       "WHERE B.BAIRRO = ? AND B.cMun <=> ? "
                       "ORDER BY CASE WHEN B.SIT_REG = 'E' THEN 0 ELSE 1 END, B.cBAIRRO LIMIT 1"),
        {bairro, codigo(cMun)});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return BairroLido{l.texto(u"cBAIRRO"), l.texto(u"BAIRRO"), l.texto(u"cREGIAO"), l.texto(u"REGIAO")};
}

} // namespace arv::partes

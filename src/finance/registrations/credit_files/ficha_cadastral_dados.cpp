/*
 * Keeps the partners of a client or a company in the database and reads the header rows and
 * reference kinds for the two credit files. The Ficha value picks the tables: a client's partner
 * is a row that carries its owner's code, while a company's partner stands in a separate register
 * and is tied to companies through SIS_RS_EMPRESA_SOCIO. A save runs in one transaction that locks
 * a row, checks, and only then writes; key 0 in its result means nothing was stored. Deleting a
 * client's partner only changes its SIT_REG, and the partner reads keep to rows with 'E'. Those
 * reads alias the key and the name to CHAVE and NOME_SOCIO, so one set of readers serves both
 * tables.
 */
#include "finance/registrations/credit_files/ficha_cadastral_dados.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/db/gravacao.h"
#include "core/db/leitura.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/consultas_validacao.h"
#include "core/records/tipos_parte.h"

namespace arv::cadastros {

namespace {

// The transactions and the reads below all name this one connection, so a read that follows a save
// looks at the same database.
const QString kConexao = QStringLiteral("ARVENTIS");

// The partner's address chain, the same for both registers; the city comes from
// the district, as every address of the system takes it.
const QString kCadeiaEndereco = QStringLiteral(
    " LEFT JOIN ZTR_CEP C ON C.IDcep = A.IDcep"
    " LEFT JOIN ZTR_COMPLEMENTO D ON D.CCE = A.CCE"
    " LEFT JOIN ZTR_LOGRADOURO W ON C.CLG = W.CLG"
    " LEFT JOIN ZTR_BAIRRO B ON B.cBAIRRO = C.cBAIRRO"
    " LEFT JOIN ZTR_REGIAO R ON R.cREGIAO = B.cREGIAO"
    " LEFT JOIN ZTR_CIDADE S ON B.cMun = S.cMun"
    " LEFT JOIN ZTR_UF F ON F.cUF = S.cUF"
    " LEFT JOIN ZTR_PAIS P ON F.cPAIS = P.cPAIS");

// The prefixes are the aliases of kCadeiaEndereco, with A for the partner's own table, so a query
// using this list must alias its table A and append that chain. The key and the name are left out
// because the two registers call them differently; lerSocio adds them under common names.
const QString kColunasSocio = QStringLiteral(
    "A.PartSoc, A.vCAPSOCIAL, A.NUMERO, A.COMPLEMENTO, A.CLASSE, A.CNPJ, A.CPF, A.IE, A.RG, A.indIEDest,"
    " A.TELEFONE, A.CELULAR, A.EMAIL, A.OC_EP,"
    " C.IDcep, C.CEP, C.ENDERECO, D.CCE, D.NOME_CCE, W.CLG, W.LOGRADOURO, B.cBAIRRO, B.BAIRRO, R.REGIAO,"
    " S.cMun, S.CIDADE, F.cUF, F.UF, F.ESTADO, P.cPAIS, P.PAIS");

// "PESSOA FISICA" gives "F", "PESSOA JURIDICA" "J": the eighth letter of the class.
QString letraClasse(const QString &classe)
{
    // The letter is the one at index 7, after "PESSOA " (seven characters). A text shorter than
    // eight characters gives an empty string.
    return classe.size() >= 8 ? classe.mid(7, 1) : QString();
}

// An unset value is stored as NULL, so a share or capital of zero stays distinct from one that was
// not given.
db::Valor numero(const std::optional<texto::Taxa> &t)
{
    return t ? db::Valor(t->paraBanco()) : db::Valor::nulo();
}

db::Valor numero(const std::optional<texto::Dinheiro> &d)
{
    return d ? db::Valor(d->paraBanco()) : db::Valor::nulo();
}

// The values every write of a partner takes from the panels, in the order of
// the columns named by colunasComuns().
db::Parametros valoresComuns(const SocioFicha &s, bool celularVazioNulo)
{
    // Each class keeps its own documents: CPF and RG for a natural person, CNPJ and IE for the
    // others. The opposite pair is written as NULL, so altering a partner from one class to the
    // other also wipes the documents of the old class.
    const bool pf = s.fisica();
    return {
        db::textoOuNulo(s.nome),
        db::codigoOuNulo(s.IDcep),
        db::textoOuNulo(s.numero),
        db::textoOuNulo(s.complemento),
        db::codigoOuNulo(s.CCE),
        letraClasse(s.classe),
        pf ? db::Valor::nulo() : db::textoOuNulo(s.cnpj),
        pf ? db::textoOuNulo(s.cpf) : db::Valor::nulo(),
        pf ? db::Valor::nulo() : db::textoOuNulo(s.ie),
        pf ? db::textoOuNulo(s.rg) : db::Valor::nulo(),
        db::codigoOuNulo(s.indIEDest),
        s.telefone, // the box's text, mask included: never NULL
        celularVazioNulo ? db::textoOuNulo(s.celular) : db::Valor(s.celular),
        db::textoOuNulo(s.email),
        numero(s.partSoc),
        numero(s.capital),
        s.ocupaCargo ? QStringLiteral("S") : QStringLiteral("N"),
    };
}

// These 17 names pair by position with the 17 values of valoresComuns(), and both the INSERT and
// the UPDATE rely on that. A column added here needs its value at the same place there. No name
// may contain a comma, because alterar() splits this text on commas.
QString colunasComuns(Ficha f)
{
    return (f == Ficha::Cliente ? QStringLiteral("NOME_SOCIO") : QStringLiteral("RAZAO_SOCIAL"))
           + QStringLiteral(", IDcep, NUMERO, COMPLEMENTO, CCE, CLASSE, CNPJ, CPF, IE, RG, indIEDest, TELEFONE,"
                            " CELULAR, EMAIL, PartSoc, vCAPSOCIAL, OC_EP");
}

// Locks the owner's row so that two workstations adding a partner to one
// client or company check and insert one after the other.
bool travarDono(db::Conexao &c, Ficha f, const QString &dono)
{
    // The row lock lasts until the transaction ends, so this must run inside the one gravarSocio()
    // opens. An owner code that converts to null locks nothing and counts as a missing owner.
    const db::Valor chave = db::codigoOuNulo(dono);
    if (chave.ehNulo())
        return false;
    if (f == Ficha::Empresa)
        return db::travarRegistroVivo(c, QStringLiteral("SIS_RS_EMPRESA"), QStringLiteral("CRS"), chave).ok;
    // A client only has to exist, whatever its SIT_REG, while a company has to be live. This
    // matches lerCabecalho(), which also shows deleted clients.
    return !c.consultar(QStringLiteral("SELECT CRS FROM SIS_RS_CLIENTE WHERE CRS = ? FOR UPDATE"), {chave}).vazio();
}

db::ComAviso<qint32> incluir(db::Conexao &c, Ficha f, const SocioFicha &s, qint32 cus, QDate dataSessao)
{
    // The lock comes before the duplicate check. Taken after it, two sessions could both find the
    // document free and both insert it.
    if (!travarDono(c, f, s.dono))
        return {0, db::avisoRegistroExcluido()};
    const QString documento = s.fisica() ? s.cpf : s.cnpj;
    const db::Checagem duplicado = f == Ficha::Cliente
                                       ? db::checarSocioCliente(c, s.classe, documento, s.dono.toInt())
                                       : db::checarSocioEmpresa(c, s.classe, documento, s.dono.toInt());
    if (!duplicado)
        return {0, db::Aviso{duplicado.mensagem, QString(), db::Aviso::Icone::Nenhum}};
    // Refused without a notice of its own: the caller gets key 0 and no text.
    if (!db::cepAindaCadastrado(c, s.IDcep))
        return {0, std::nullopt};

    db::Parametros v;
    QString colunas;
    // In the client table CRS is the owner's code and goes first, in the columns and in the values
    // alike. In the company register CRS is the partner's own key, so it is not supplied here but
    // read back after the insert.
    if (f == Ficha::Cliente) {
        colunas = QStringLiteral("CRS, ") + colunasComuns(f);
        v.push_back(db::codigoOuNulo(s.dono));
    } else {
        colunas = colunasComuns(f);
    }
    // An empty mobile number is stored as NULL for a company's partner but as an empty text for a
    // client's. alterar() stores NULL for both.
    for (db::Valor &x : valoresComuns(s, f == Ficha::Empresa))
        v.push_back(std::move(x));
    // A user code of 0 means no user and is stored as NULL. These three values must stay in the
    // order CUS, DT_EM, HR_EM, which the INSERT names after the common columns.
    v.push_back(cus == 0 ? db::Valor::nulo() : db::Valor(cus));
    v.push_back(dataSessao.toString(QStringLiteral("yyyy-MM-dd")));
    v.push_back(db::horaBanco());
    QString marcas;
    // One mark per value, each with its comma, because the literal 'E' for SIT_REG closes the
    // list. A client's partner has 1 + 17 + 3 = 21 marks, a company's has 20.
    for (size_t i = 0; i < v.size(); ++i)
        marcas += QStringLiteral("?, ");
    c.executar(QStringLiteral("INSERT INTO ")
                   + (f == Ficha::Cliente ? QStringLiteral("SIS_RS_CLIENTE_SOCIO") : QStringLiteral("SIS_RS_SOCIO"))
                   + QStringLiteral(" (") + colunas + QStringLiteral(", CUS, DT_EM, HR_EM, SIT_REG) VALUES (") + marcas
                   + QStringLiteral("'E')"),
               v);
    // Taken before the tie row is inserted, since that row needs the partner's new key and the
    // caller gets the same key back.
    const auto chave = static_cast<qint32>(c.ultimoId());
    // Without this tie the new partner would stand in the register but belong to no company, and
    // lerSocios() would not list it. Both inserts share the transaction.
    if (f == Ficha::Empresa)
        c.executar(QStringLiteral("INSERT INTO SIS_RS_EMPRESA_SOCIO (cRSocio, CE, SIT_REG) VALUES (?, ?, 'E')"),
                   {chave, db::codigoOuNulo(s.dono)});
    return {chave, std::nullopt};
}

db::ComAviso<qint32> alterar(db::Conexao &c, Ficha f, const SocioFicha &s)
{
    const db::Valor chave = db::codigoOuNulo(s.CRSocio);
    if (chave.ehNulo())
        return {0, avisoSemSocio()};
    const QString tabela = f == Ficha::Cliente ? QStringLiteral("SIS_RS_CLIENTE_SOCIO") : QStringLiteral("SIS_RS_SOCIO");
    // The key column differs by table: CRSocio for a client's partner, CRS in the company
    // register. Using CRS on the client table would match the owner and touch all of its partners.
    const QString colunaChave = f == Ficha::Cliente ? QStringLiteral("CRSocio") : QStringLiteral("CRS");
    if (const db::Verificacao vivo = db::travarRegistroVivo(c, tabela, colunaChave, chave); !vivo)
        return {0, vivo.aviso};
    const std::optional<QString> cepAtual =
        c.valor(QStringLiteral("SELECT IDcep FROM ") + tabela + QStringLiteral(" WHERE ") + colunaChave
                    + QStringLiteral(" = ?"),
                {chave});
    // A postal code is checked only when it changes, so a partner can still be saved with the one
    // it already has after that code has left the registry. With 120 stored, saving 120 skips the
    // check and saving 121 runs it. An empty code also goes to the check.
    if (!(cepAtual && !s.IDcep.isEmpty() && *cepAtual == s.IDcep) && !db::cepAindaCadastrado(c, s.IDcep))
        return {0, std::nullopt};
    QString sets;
    // Turns the column list into "NOME_SOCIO = ?, IDcep = ?, ..." in the order of valoresComuns().
    // The owner and the columns CUS, DT_EM and HR_EM are not in the list, so an alteration leaves
    // them as the insert wrote them.
    for (const QString &col : colunasComuns(f).split(u','))
        sets += (sets.isEmpty() ? QString() : QStringLiteral(", ")) + col.trimmed() + QStringLiteral(" = ?");
    db::Parametros v = valoresComuns(s, true);
    // The key goes last because its mark stands in the WHERE, after the 17 marks of the SET.
    v.push_back(chave);
    c.executar(QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") + sets + QStringLiteral(" WHERE ")
                   + colunaChave + QStringLiteral(" = ? AND SIT_REG = 'E'"),
               v);
    return {static_cast<qint32>(chave.numero()), std::nullopt};
}

QString tabelaTipos(Ficha f)
{
    return f == Ficha::Cliente ? QStringLiteral("SIS_RS_CLIENTE_FICHACADE_IDREF")
                               : QStringLiteral("SIS_RS_EMPRESA_FICHACADE_IDREF");
}

} // namespace

db::Aviso avisoSemSocio()
{
    return db::Aviso{QStringLiteral("NENHUM SOCIO FOI SELECIONADO ,NENHUM REGISTRO FOI ALTERADO"), QString(),
                     db::Aviso::Icone::Nenhum};
}

db::ComAviso<qint32> gravarSocio(Ficha ficha, const SocioFicha &socio, bool inclusao, qint32 cus, QDate dataSessao)
{
    // The choice is made inside the transaction, so the row locks taken by either path hold
    // through its checks and its writes.
    return db::emTransacao(kConexao, [&](db::Conexao &c) {
        return inclusao ? incluir(c, ficha, socio, cus, dataSessao) : alterar(c, ficha, socio);
    });
}

db::Verificacao excluirSocioCliente(const QString &crSocio)
{
    // A missing key is refused before any transaction is opened, with the same notice alterar()
    // gives.
    const db::Valor chave = db::codigoOuNulo(crSocio);
    if (chave.ehNulo())
        return db::Verificacao::recusada(avisoSemSocio());
    return db::emTransacao(kConexao, [&](db::Conexao &c) {
        const db::Verificacao vivo =
            db::travarRegistroVivo(c, QStringLiteral("SIS_RS_CLIENTE_SOCIO"), QStringLiteral("CRSocio"), chave);
        // The row stays in the table with SIT_REG 'X', which takes it out of lerSocio() and
        // lerSocios(). A partner that could not be locked as live is left untouched, and the
        // refusal goes back to the caller.
        if (vivo)
            c.executar(QStringLiteral("UPDATE SIS_RS_CLIENTE_SOCIO SET SIT_REG = 'X' WHERE CRSocio = ?"), {chave});
        return vivo;
    });
}

std::optional<db::Linha> lerSocio(Ficha ficha, qint32 chave)
{
    // The address tables are outer-joined, so a partner without a postal code still gives a row,
    // with the address columns null. Only the client variant also returns the owner, as CRS; a
    // company's partner may have several, and empresaDoSocio() picks one.
    const QString sql =
        ficha == Ficha::Cliente
            ? QStringLiteral("SELECT A.CRSocio AS CHAVE, A.CRS, A.NOME_SOCIO, ") + kColunasSocio
                  + QStringLiteral(" FROM SIS_RS_CLIENTE_SOCIO A") + kCadeiaEndereco
                  + QStringLiteral(" WHERE A.SIT_REG = 'E' AND A.CRSocio = ?")
            : QStringLiteral("SELECT A.CRS AS CHAVE, A.RAZAO_SOCIAL AS NOME_SOCIO, ") + kColunasSocio
                  + QStringLiteral(" FROM SIS_RS_SOCIO A") + kCadeiaEndereco
                  + QStringLiteral(" WHERE A.SIT_REG = 'E' AND A.CRS = ?");
    const db::Resultado r = db::lerEm(kConexao, sql, {chave});
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

std::optional<qint32> empresaDoSocio(qint32 chave, std::optional<qint32> preferida)
{
    // Any tie counts, whatever its state, as the partner list takes them.
    const db::Resultado r = db::lerEm(kConexao,
                                      QStringLiteral("SELECT CE FROM SIS_RS_EMPRESA_SOCIO WHERE cRSocio = ? "
                                                     "AND CE IS NOT NULL ORDER BY CE = ? DESC, CE LIMIT 1"),
                                      {chave, preferida ? db::Valor(*preferida) : db::Valor::nulo()});
    if (r.vazio())
        return std::nullopt;
    return static_cast<qint32>(r.primeira().inteiro(u"CE"));
}

db::Resultado lerSocios(Ficha ficha, qint32 dono, const QString &ordem)
{
    // Joins just the tables behind the columns celulasSocio() reads, a shorter chain than the one
    // lerSocio() uses.
    QString sql = QStringLiteral("SELECT ")
                  + (ficha == Ficha::Cliente ? QStringLiteral("A.CRSocio AS CHAVE, A.NOME_SOCIO, ")
                                             : QStringLiteral("A.CRS AS CHAVE, A.RAZAO_SOCIAL AS NOME_SOCIO, "))
                  + QStringLiteral("A.PartSoc, A.CLASSE, A.CNPJ, A.CPF, A.IE, A.RG, A.TELEFONE, A.CELULAR,"
                                   " S.CIDADE, B.BAIRRO, F.ESTADO, F.UF FROM ")
                  + (ficha == Ficha::Cliente ? QStringLiteral("SIS_RS_CLIENTE_SOCIO A") : QStringLiteral("SIS_RS_SOCIO A"))
                  + QStringLiteral(" LEFT JOIN ZTR_CEP C ON C.IDcep = A.IDcep"
                                   " LEFT JOIN ZTR_BAIRRO B ON B.cBAIRRO = C.cBAIRRO"
                                   " LEFT JOIN ZTR_CIDADE S ON B.cMun = S.cMun"
                                   " LEFT JOIN ZTR_UF F ON F.cUF = S.cUF"
                                   " WHERE A.SIT_REG = 'E'");
    // A company's partners through their ties: each partner once, however often tied.
    sql += ficha == Ficha::Cliente ? QStringLiteral(" AND A.CRS = ?")
                                   : QStringLiteral(" AND EXISTS (SELECT 1 FROM SIS_RS_EMPRESA_SOCIO L"
                                                    " WHERE L.cRSocio = A.CRS AND L.CE = ?)");
    // The key breaks ties between equal names, so the order is the same at each load. Any other
    // value of ordem leaves the rows in whatever order the database returns them.
    if (ordem == u"NOME")
        sql += QStringLiteral(" ORDER BY NOME_SOCIO, CHAVE");
    else if (ordem == u"CODIGO")
        sql += QStringLiteral(" ORDER BY CHAVE");
    return db::lerEm(kConexao, sql, {dono});
}

QStringList celulasSocio(const db::Linha &l)
{
    // The cells go into the grid by position, so their order has to match its columns. A null
    // class leaves its cell empty.
    QString classe;
    if (!l.nulo(u"CLASSE"))
        classe = l.texto(u"CLASSE") == u"F" ? QStringLiteral("PESSOA FISICA") : QStringLiteral("PESSOA JURIDICA");
    QString documento;
    // The document cell depends on its main number: a company with an IE but a null CNPJ shows
    // nothing. With CNPJ 12 and IE 34 the cell reads "CNPJ -> 12-IE -> 34".
    if (l.texto(u"CLASSE") == u"J") {
        if (!l.nulo(u"CNPJ"))
            documento = QStringLiteral("CNPJ -> ") + l.texto(u"CNPJ") + QStringLiteral("-IE -> ") + l.texto(u"IE");
    } else if (!l.nulo(u"CPF")) {
        documento = QStringLiteral("CPF -> ") + l.texto(u"CPF") + QStringLiteral("-RG -> ") + l.texto(u"RG");
    }
    // The district is shown only behind a city, as "CIDADE - BAIRRO"; when the city is null the
    // whole cell is empty.
    const QString cidade = l.nulo(u"CIDADE") ? QString() : l.texto(u"CIDADE") + QStringLiteral(" - ") + l.texto(u"BAIRRO");
    const QString estado = l.nulo(u"ESTADO") ? QString() : l.texto(u"ESTADO") + u'-' + l.texto(u"UF");
    const std::optional<texto::Taxa> parte = l.taxa(u"PartSoc");
    return {l.texto(u"CHAVE"),    l.texto(u"NOME_SOCIO"), l.texto(u"TELEFONE"), l.texto(u"CELULAR"), classe,
            documento,            cidade,                 estado,              parte ? textoParticipacao(*parte) : QString()};
}

namespace {

// The header row of a client or company: one code, or (crs empty) the first
// live company by code.
std::optional<db::Linha> lerCabecalho(Ficha ficha, std::optional<qint32> crs, bool qualquerEstado)
{
    // The joins are outer, so a party lacking an address or a registration kind still has its
    // header. Should a city have several DDD rows, the LIMIT 1 added below still leaves a single
    // header row.
    QString sql = QStringLiteral(
                      "SELECT A.CRS, A.RAZAO_SOCIAL, A.NOME_FILIAL, A.NUMERO, A.COMPLEMENTO, A.CLASSE, A.CNPJ, A.CPF,"
                      " A.IE, A.RG, A.TELEFONE, A.EMAIL, A.CONTATO_PRINCIPAL, E.CADASTRO, G.TIPO_RS, C.CEP, C.ENDERECO,"
                      " B.BAIRRO, S.CIDADE, S1.DDD, F.UF FROM ")
                  + db::tabelaDoTipoRS(ficha == Ficha::Cliente ? 1 : 10)
                  + QStringLiteral(" A"
                                   " LEFT JOIN SIS_RS_IDCADASTRO E ON E.IDcRS = A.IDcRS"
                                   " LEFT JOIN SIS_RS_IDTIPO G ON G.IDtRS = A.IDtRS"
                                   " LEFT JOIN ZTR_CEP C ON C.IDcep = A.IDcep"
                                   " LEFT JOIN ZTR_BAIRRO B ON B.cBAIRRO = C.cBAIRRO"
                                   " LEFT JOIN ZTR_CIDADE S ON B.cMun = S.cMun"
                                   " LEFT JOIN ztr_cidade_ddd S1 ON S1.cMun = S.cMun"
                                   " LEFT JOIN ZTR_UF F ON F.cUF = S.cUF");
    QStringList condicoes;
    db::Parametros parametros;
    // The condition and its parameter are added together, so the marks and the values cannot drift
    // apart.
    if (crs) {
        condicoes << QStringLiteral("A.CRS = ?");
        parametros.emplace_back(*crs);
    }
    // The client file shows a deleted client too; the company file live companies only.
    if (ficha == Ficha::Empresa && !qualquerEstado)
        condicoes << QStringLiteral("A.SIT_REG = 'E'");
    if (!condicoes.isEmpty())
        sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    // Without a code the first company is the one of the lowest code, the same on every workstation.
    if (!crs)
        sql += QStringLiteral(" ORDER BY A.CRS");
    const db::Resultado r = db::lerEm(kConexao, sql + QStringLiteral(" LIMIT 1"), parametros);
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

} // namespace

// A code is required here, so this never falls back to the first record. For a client
// qualquerEstado changes nothing; for a company it lets a deleted one through.
std::optional<db::Linha> lerParte(Ficha ficha, qint32 crs, bool qualquerEstado)
{
    return lerCabecalho(ficha, crs, qualquerEstado);
}

// The first company is taken only when no code is given. A code that is unknown or belongs to a
// deleted company gives nothing.
std::optional<db::Linha> lerEmpresaOuPrimeira(std::optional<qint32> crs)
{
    return lerCabecalho(Ficha::Empresa, crs, false);
}

QStringList tiposReferencia(Ficha ficha, bool soDeSocios)
{
    QString sql = QStringLiteral("SELECT TIPO_REFERENCIA FROM ") + tabelaTipos(ficha)
                  + QStringLiteral(" WHERE SIT_REG = 'E' AND TIPO_REFERENCIA IS NOT NULL");
    // Narrows the list to the kinds marked for partners through SEL_SOC; otherwise all live kinds
    // with a text are offered.
    if (soDeSocios)
        sql += QStringLiteral(" AND SEL_SOC = 'S'");
    QStringList tipos;
    for (const db::Linha &l : db::lerEm(kConexao, sql + QStringLiteral(" ORDER BY TIPO_REFERENCIA")))
        tipos << l.texto(u"TIPO_REFERENCIA");
    return tipos;
}

qint32 codigoTipoReferencia(Ficha ficha, const QString &tipo)
{
    // The live kind of that text before a deleted one: the list offers live kinds,
    // and the reference stored would otherwise carry a deleted kind's code.
    const db::Resultado r = db::lerEm(kConexao,
                                      QStringLiteral("SELECT IDtREF FROM ") + tabelaTipos(ficha)
                                          + QStringLiteral(" WHERE TIPO_REFERENCIA = ? "
                                                           "ORDER BY (SIT_REG = 'E') DESC, IDtREF LIMIT 1"),
                                      {tipo});
    // Returns 0 when no kind has that text, so callers must treat 0 as not found. Among live kinds
    // with the same text the lowest code is taken.
    return r.vazio() ? 0 : static_cast<qint32>(r.primeira().inteiro(u"IDtREF"));
}

QString textoParticipacao(const texto::Taxa &taxa)
{
    // Dots go first, as thousands marks, then the zeros that end the decimals: "1.250,00" becomes
    // "1250" and "33,50" becomes "33,5".
    QString t = taxa.formatar();
    t.remove(u'.');
    // Zeros are cut only when there is a comma; without this test a plain "100" would shrink to
    // "1". The comma itself goes last, once no decimals are left behind it.
    if (t.contains(u',')) {
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u','))
            t.chop(1);
    }
    return t;
}

} // namespace arv::cadastros

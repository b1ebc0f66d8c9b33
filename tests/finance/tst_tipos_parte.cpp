// The party-type map and every reader that names, lists, finds or checks a party
// through it. The fixture keeps a decoy row of the same code in each register a
// reader used to read by mistake (SIS_RS_BANCO for banks, the public-service
// providers for notary offices, the factoring register for type 100, the education
// register for industries), so a reader that takes the wrong table shows the decoy.

#include "core/db/conexao.h"
#include "core/records/consultas_validacao.h"
#include "core/records/listas.h"
#include "core/records/tipos_parte.h"
#include "core/ui/grade_lancamentos.h"
#include "finance/ledger/contas_dados.h"
#include "finance/ledger/tipos_razao.h"
#include "finance/postings/adjustment/ajuste_titulo_dados.h"
#include "finance/postings/forecast/previsao_dados.h"
#include "finance/postings/posting/lancamento_dados.h"
#include "finance/postings/settlement/baixa_dados.h"
#include "finance/postings/settlement/baixa_dados_interno.h"
#include "finance/treasury/cheques/cheques_dados.h"
#include "parties/contatos_dados.h"
#include "parties/filial.h"
#include "parties/fonte_nomes.h"

#include "teste_main.h"

using namespace arv;

namespace {

teste::BancoTeste &banco()
{
    return teste::BancoTeste::atual();
}

QString valorSql(const QString &sql, const db::Parametros &p = {})
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return c.valor(sql, p).value_or(QString());
}

// Each party's posting, bill, contact and cheque settlement share its number.
struct Caso {
    const char *nome;
    qint32 idtRS, crs;
};
const Caso kCasos[] = {
    {"banco", 8, 9101},   {"cartorio", 18, 9102}, {"tipo 100", 100, 9103},
    {"empresa", 10, 9104}, {"cliente", 1, 9105},
};

} // namespace

class tst_TiposParte : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString sql = QStringLiteral(
            // the parties, and a decoy of each code in the register that is not the type's
            "INSERT INTO SIS_RS_INSTITUICAO_FINANCEIRA (CRS, RAZAO_SOCIAL, FANTASIA, IDtRS, IDcRS, CNPJ, SIT_REG) VALUES "
            "(9101, 'BANCO CERTO SA', 'CERTO', 8, 1, '11.222.333/0001-81', 'E'),"
            "(9111, 'FINANCEIRA OUTRA SA', 'OUTRA', 36, 1, NULL, 'E'),"
            // one name under two types of one register, the other type's row first by code
            "(9100, 'BANCO GEMEO SA', 'GEMEO', 36, 1, NULL, 'E'),"
            "(9120, 'BANCO GEMEO SA', 'GEMEO', 8, 1, NULL, 'E');"
            "INSERT INTO SIS_RS_BANCO (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CNPJ, SIT_REG) VALUES "
            "(9101, 'BANCO ERRADO', 8, 1, '99.888.777/0001-00', 'E');"
            "INSERT INTO SIS_RS_CARTORIO (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, IDeRS, SIT_REG) VALUES "
            "(9102, 'CARTORIO PRIMEIRO OFICIO', 18, 1, 92, 'E');"
            // A species of its own: the seed's species keep their codes.
            "INSERT INTO SIS_RS_CARTORIO_ESPECIE (IDeRS, ESPECIE_RS, SIT_REG) VALUES (92, 'REGISTRO DE IMOVEIS', 'E');"
            "INSERT INTO SIS_RS_PSPUBLICO (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES "
            "(9102, 'PS PUBLICO ERRADO', 17, 1, 'E');"
            "INSERT INTO sis_rs_fornecedorsemid (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES (9103, 'SEM IDENTIFICACAO', 100, 'E');"
            "INSERT INTO SIS_RS_FACTORYNG (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES (9103, 'FACTORING ERRADO', 47, 'E');"
            "INSERT INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, FANTASIA, IDtRS, IDcRS, EaSis, SIT_REG) VALUES "
            "(9104, 'GRUPO ALFA LTDA', 'ALFA MATRIZ', 10, 1, 'N', 'E'),"
            "(9114, 'GRUPO BETA LTDA', 'BETA FORA', 10, 1, 'S', 'E'),"
            // a name only a deleted party holds; a live name with a deleted namesake first by code
            "(9094, 'GRUPO GAMA LTDA', 'GAMA APAGADA', 10, 1, 'N', 'X'),"
            "(9093, 'GRUPO DELTA ANTIGO', 'DELTA', 10, 1, 'N', 'X'),"
            "(9124, 'GRUPO DELTA LTDA', 'DELTA', 10, 1, 'N', 'E');"
            "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES "
            "(9105, 'CLIENTE MATRIZ SA', 1, 3, 9105, 'E'),"
            "(9115, 'CLIENTE FILIAL SA', 1, 4, 9105, 'E'),"
            "(9095, 'CLIENTE GEMEO SA', 2, 1, NULL, 'E'),"
            "(9125, 'CLIENTE GEMEO SA', 1, 1, NULL, 'E'),"
            "(9126, 'CLIENTE APAGADO SA', 1, 1, NULL, 'X'),"
            "(9092, 'CLIENTE VIVO SA', 1, 1, NULL, 'X'),"
            "(9127, 'CLIENTE VIVO SA', 1, 1, NULL, 'E');"
            "INSERT INTO SIS_RS_INDUSTRIA (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES (9106, 'INDUSTRIA CERTA', 46, 1, 'E');"
            "INSERT INTO SIS_RS_EDUCACAO (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES (9106, 'ESCOLA ERRADA', 45, 1, 'E');"
            "INSERT INTO SIS_RS_RAZAOAUTO (CRS, RAZAO_SOCIAL, IDtRS, CNPJ, SIT_REG) VALUES "
            "(9107, 'AUTORIZADO CERTO', 12, '44.555.666/0001-72', 'E');");
        // one posting, bill, contact and cheque settlement per party
        for (const Caso &c : kCasos) {
            const QString n = QString::number(c.crs), t = QString::number(c.idtRS);
            sql += QStringLiteral("INSERT INTO fin_despesa (NR_DESPESA, IDtRS, cRS, SIT_REG) VALUES (%1, %2, %1, 'E');"
                                  "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, SIT_REG) "
                                  "VALUES (%1, %1, 'E');"
                                  "INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) "
                                  "VALUES ('CONTATO %1', %1, %2, 'E');"
                                  "INSERT INTO FIN_OPFI_CHQ_CTA (idCHEQUE, SIT_REG) VALUES (%1, 'E');"
                                  "INSERT INTO FIN_OPFI_CHQ_CTA_BAIXA (IDcheque, nBAIXA, SIT_REG) VALUES (%1, %1, 'E');"
                                  "INSERT INTO fin_conta_opcx_baixa (nBAIXA, IDtRS, cRS) VALUES (%1, %2, %1);")
                       .arg(n, t);
        }
        banco().executarScript(QStringLiteral("arventis"), sql);
    }

    // The map itself: registers, species lists and the rules of each type.
    void mapa_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("registro");
        QTest::addColumn<QString>("especies");
        QTest::newRow("8 banco") << 8 << "SIS_RS_INSTITUICAO_FINANCEIRA" << "SIS_RS_INSTITUICAO_FINANCEIRA_IDESPECIE";
        QTest::newRow("9 administradora") << 9 << "SIS_RS_ADMINISTRADORA" << "";
        QTest::newRow("12 razao auto") << 12 << "SIS_RS_RAZAOAUTO" << "SIS_RS_RAZAOAUTO_ESPECIE";
        QTest::newRow("18 cartorio") << 18 << "SIS_RS_CARTORIO" << "SIS_RS_CARTORIO_ESPECIE";
        QTest::newRow("46 industria") << 46 << "SIS_RS_INDUSTRIA" << "SIS_RS_EDUCACAO_ESPECIE";
        QTest::newRow("48 associado") << 48 << "SIS_RS_ASSOCIADO" << "SIS_RS_ASSOCIADO_ESPECIE";
        QTest::newRow("49 aluno") << 49 << "SIS_RS_ALUNO" << "SIS_RS_ALUNO_ESPECIE";
        QTest::newRow("100") << 100 << "sis_rs_fornecedorsemid" << "";
        QTest::newRow("0") << 0 << "" << "";
        QTest::newRow("50") << 50 << "" << "";
    }
    void mapa()
    {
        QFETCH(int, tipo);
        QFETCH(QString, registro);
        QFETCH(QString, especies);
        QCOMPARE(db::tabelaDoTipoRS(tipo), registro);
        const db::TipoParte *t = db::tipoParte(tipo);
        QCOMPARE(t != nullptr, !registro.isEmpty());
        if (t)
            QCOMPARE(t->especies.toString(), especies);
        // The posting screen's kinds are the map's, 1 to 49.
        const lancamentos::TipoRazao *k = lancamentos::tipoRazaoPorCodigo(tipo);
        QCOMPARE(k != nullptr, tipo >= 1 && tipo <= 49);
        if (k) {
            QCOMPARE(k->registro.toString(), registro);
            QCOMPARE(k->tabelaEspecie(), especies);
            QCOMPARE(k->nome, t->nome);
        }
    }

    void regrasDosTipos()
    {
        QCOMPARE(db::tiposParte().size(), size_t(50));
        QCOMPARE(db::tipoPartePorNome(u"P.SERVIÇO")->idtRS, 26);
        QCOMPARE(db::tipoPartePorNome(u"BANCO")->idtRS, 8);
        QVERIFY(!db::tipoPartePorNome(u""));
        QVERIFY(!db::tipoPartePorNome(u"cartorio"));
        for (const db::TipoParte &t : db::tiposParte()) {
            const int n = t.idtRS;
            QCOMPARE(t.semFiliais, n == 1 || n == 2 || n == 4 || n == 16);
            QCOMPARE(t.colunaNome(), n == 10 ? QStringLiteral("FANTASIA") : QStringLiteral("RAZAO_SOCIAL"));
            QCOMPARE(t.comFantasia, n != 11 && n != 20 && n != 34 && n != 100);
            QCOMPARE(t.nome.isEmpty(), n == 100);
        }
        // Each type's name is the one the type list holds.
        for (const db::TipoParte &t : db::tiposParte())
            if (!t.nome.isEmpty())
                QCOMPARE(db::tipoDoNome(t.nome.toString()), std::optional<qint32>(t.idtRS));
        QCOMPARE(db::tipoDoNome(QStringLiteral("NADA")), std::nullopt);
    }

    // A party's name, by every reader that names the party of a stored reference.
    void nomes_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("crs");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("favorecido"); // the cheque list names this type
        QTest::newRow("banco") << 8 << 9101 << "BANCO CERTO SA" << true;
        QTest::newRow("cartorio") << 18 << 9102 << "CARTORIO PRIMEIRO OFICIO" << true;
        QTest::newRow("tipo 100") << 100 << 9103 << "SEM IDENTIFICACAO" << false;
        QTest::newRow("empresa") << 10 << 9104 << "GRUPO ALFA LTDA" << true;
        QTest::newRow("cliente") << 1 << 9105 << "CLIENTE MATRIZ SA" << true;
    }
    void nomes()
    {
        QFETCH(int, tipo);
        QFETCH(int, crs);
        QFETCH(QString, nome);
        QFETCH(bool, favorecido);
        QCOMPARE(db::nomeDaParte(tipo, crs), std::optional<QString>(nome));
        const QString porDespesa = QStringLiteral(" FROM fin_despesa A WHERE A.NR_DESPESA = ?");
        QCOMPARE(valorSql(QStringLiteral("SELECT ") + db::expressaoNomeDaParte(QStringLiteral("A.IDtRS"),
                                                                               QStringLiteral("A.cRS"))
                              + porDespesa,
                          {crs}),
                 nome);
        // instalment grids (payables) and the settlement search
        QCOMPARE(valorSql(QStringLiteral("SELECT ") + ui::expressaoRazaoSocial(QStringLiteral("DEBITO"), QString())
                              + porDespesa,
                          {crs}),
                 nome);
        {
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            const lancamentos::baixa::detalhe::NomeParte n =
                lancamentos::baixa::detalhe::nomeDaParte(c, lancamentos::Lado::Pagar, QStringLiteral("A"));
            QCOMPARE(c.valor(QStringLiteral("SELECT ") + n.expressao + QStringLiteral(" FROM fin_despesa A") + n.joins
                                 + QStringLiteral(" WHERE A.NR_DESPESA = ?"),
                             {crs})
                         .value_or(QString()),
                     nome);
        }
        // posting screen, adjustment, cheque list, contact search
        const auto despesa = lancamentos::despesaGravada(lancamentos::BuscaGravada::NrDuplicata, crs);
        QVERIFY(despesa);
        QCOMPARE(despesa->texto(u"RAZAO_SOCIAL"), nome);
        const auto duplicata = lancamentos::lerDuplicata(crs);
        QVERIFY(duplicata);
        QCOMPARE(duplicata->sacador, std::optional<QString>(nome));
        bool haMais = false;
        tesouraria::FiltroCheques porCheque;
        porCheque.idCheque = crs;
        const auto cheques = tesouraria::listarCheques(porCheque, 10, &haMais);
        QCOMPARE(cheques.size(), size_t(1));
        QCOMPARE(cheques.front().FAVORECIDO.value_or(QString()), favorecido ? nome : QString());
        partes::FiltroContato f;
        f.pse = 79;
        f.nome = QStringLiteral("CONTATO ") + QString::number(crs);
        const auto contatos = partes::pesquisarContatos(f);
        QCOMPARE(contatos.size(), size_t(1));
        QCOMPARE(contatos.front().RAZAO_SOCIAL, nome);
        // the contact screen's own search, by the party's type
        f.pse = 77;
        f.idtRS = QString::number(tipo);
        f.crs = QString::number(crs);
        QCOMPARE(partes::pesquisarContatos(f).front().RAZAO_SOCIAL, nome);
        QCOMPARE(partes::tabelaDaParte(QString::number(tipo)), db::tabelaDoTipoRS(tipo));
    }

    // The parties of a type, as the party combos list them.
    void listas_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("listado");
        QTest::addColumn<QString>("deixado"); // a row of the register the list leaves out
        QTest::newRow("banco") << "BANCO" << "BANCO CERTO SA" << "FINANCEIRA OUTRA SA";
        QTest::newRow("cartorio") << "CARTORIO" << "CARTORIO PRIMEIRO OFICIO" << "PS PUBLICO ERRADO";
        QTest::newRow("filial") << "CLIENTE" << "CLIENTE MATRIZ SA" << "CLIENTE FILIAL SA";
        QTest::newRow("empresa") << "EMPRESA" << "ALFA MATRIZ" << "BETA FORA";
        QTest::newRow("industria") << "INDUSTRIA" << "INDUSTRIA CERTA" << "ESCOLA ERRADA";
    }
    void listas()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, listado);
        QFETCH(QString, deixado);
        const QStringList nomes = db::listaRazaoSocial(tipo).valor;
        QVERIFY2(nomes.contains(listado), qPrintable(nomes.join(u'|')));
        QVERIFY(!nomes.contains(deixado));
        QStringList doLancamento;
        for (const lancamentos::Item &i : lancamentos::razoesDoTipo(tipo).valor)
            doLancamento << i.texto;
        QCOMPARE(doLancamento, nomes);
        const qint32 crs = db::parteDoNome(*db::tipoDoNome(tipo), listado)->CRS.toInt();
        for (const lancamentos::Item &i : lancamentos::razoesDoTipo(tipo).valor)
            if (i.texto == listado)
                QCOMPARE(i.chave, QString::number(crs));
    }

    void listaDeTipoDesconhecido()
    {
        const auto r = db::listaRazaoSocial(QStringLiteral("NADA"));
        QVERIFY(r.valor.isEmpty());
        QCOMPARE(r.aviso->texto, QStringLiteral("TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!"));
    }

    // A party by its picked name, by every reader that looks one up. A name the
    // register holds under two types gives the party of the type chosen, the one its
    // list offered (the forecast lists every client row and is left out there).
    void parteDoNome_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("crs"); // empty: not found
        QTest::addColumn<bool>("homonimo");
        QTest::newRow("banco") << "BANCO" << "BANCO CERTO SA" << "9101" << false;
        QTest::newRow("cartorio") << "CARTORIO" << "CARTORIO PRIMEIRO OFICIO" << "9102" << false;
        QTest::newRow("decoy do cartorio") << "CARTORIO" << "PS PUBLICO ERRADO" << "" << false;
        QTest::newRow("filial") << "CLIENTE" << "CLIENTE FILIAL SA" << "" << false;
        QTest::newRow("matriz") << "CLIENTE" << "CLIENTE MATRIZ SA" << "9105" << false;
        QTest::newRow("empresa") << "EMPRESA" << "ALFA MATRIZ" << "9104" << false;
        QTest::newRow("banco de outro tipo homonimo") << "BANCO" << "BANCO GEMEO SA" << "9120" << true;
        QTest::newRow("cliente com subcliente homonimo") << "CLIENTE" << "CLIENTE GEMEO SA" << "9125" << true;
        QTest::newRow("subcliente com cliente homonimo") << "SUBCLIENTE" << "CLIENTE GEMEO SA" << "9095" << true;
        // The lists offer live parties only: a name only a deleted party holds was
        // deleted after the list was read and finds no one; a deleted namesake never
        // stands for the live party.
        QTest::newRow("cliente apagado") << "CLIENTE" << "CLIENTE APAGADO SA" << "" << false;
        QTest::newRow("cliente com homonimo apagado") << "CLIENTE" << "CLIENTE VIVO SA" << "9127" << false;
        QTest::newRow("empresa apagada") << "EMPRESA" << "GAMA APAGADA" << "" << false;
        QTest::newRow("empresa com homonimo apagado") << "EMPRESA" << "DELTA" << "9124" << false;
    }
    void parteDoNome()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, nome);
        QFETCH(QString, crs);
        QFETCH(bool, homonimo);
        const auto n = db::tipoDoNome(tipo);
        QVERIFY(n);
        if (!crs.isEmpty())
            QVERIFY(db::listaRazaoSocial(tipo).valor.contains(nome));
        const auto nucleo = db::parteDoNome(*n, nome);
        QCOMPARE(nucleo ? nucleo->CRS : QString(), crs);
        if (nucleo)
            QCOMPARE(nucleo->IDtRS, QString::number(*n));
        const auto fonte = partes::parteDoNome(tipo, nome);
        QCOMPARE(fonte ? fonte->CRS : QString(), crs);
        const auto baixa = lancamentos::baixa::parteDoNome(tipo, nome);
        QCOMPARE(baixa ? baixa->CRS : QString(), crs);
        const auto ajuste = lancamentos::localizarParte(tipo, nome);
        QCOMPARE(ajuste ? ajuste->CRS : QString(), crs);
        if (tipo == u"EMPRESA") {
            const auto titular = cadastros::buscarTitular(tipo, nome);
            QCOMPARE(titular ? titular->CRS : QString(), crs);
        }
        if (tipo == u"CLIENTE") {
            const auto contato = partes::parteDoContato(tipo, nome);
            QCOMPARE(contato ? contato->CRS : QString(), crs);
        }
        // The forecast matches the registered name, never the trade name.
        if (tipo != u"EMPRESA" && !homonimo) {
            const auto previsao = lancamentos::previsao::localizarParte(tipo, nome);
            QCOMPARE(previsao ? QString::number(previsao->CRS) : QString(), crs);
        }
        if (nucleo && crs == u"9105")
            QCOMPARE(nucleo->CMZ, db::Campo(QStringLiteral("9105")));
    }

    // The details of a party: its row with the names of its species, class and type.
    void detalhes()
    {
        const auto cartorio = db::detalhesDaParte(18, 9102);
        QVERIFY(cartorio);
        QCOMPARE(cartorio->texto(u"RAZAO_SOCIAL"), QStringLiteral("CARTORIO PRIMEIRO OFICIO"));
        QCOMPARE(cartorio->texto(u"ESPECIE_RS"), QStringLiteral("REGISTRO DE IMOVEIS"));
        QCOMPARE(cartorio->texto(u"CADASTRO"), QStringLiteral("UNICO"));
        QCOMPARE(cartorio->texto(u"TIPO_RS"), QStringLiteral("CARTORIO"));
        const auto semId = db::detalhesDaParte(100, 9103);
        QVERIFY(semId);
        QCOMPARE(semId->texto(u"RAZAO_SOCIAL"), QStringLiteral("SEM IDENTIFICACAO"));
        QVERIFY(semId->nulo(u"ESPECIE_RS"));
        QVERIFY(!db::detalhesDaParte(18, 9999));
        QVERIFY(!db::detalhesDaParte(50, 9102));
    }

    // A document already registered, searched in the register of the type.
    void documentoDuplicado_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("cnpj");
        QTest::addColumn<QString>("mensagem"); // empty: passed
        QTest::newRow("banco") << 8 << "11.222.333/0001-81"
                               << "ESTE BANCO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "
                                  "9101-BANCO CERTO SA";
        QTest::newRow("cnpj so no registro antigo") << 8 << "99.888.777/0001-00" << "";
        QTest::newRow("razao auto") << 12 << "44.555.666/0001-72"
                                    << "ESTE CLIENTE AUTORIZADO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O "
                                       "CADASTRO >> CRS 9107-AUTORIZADO CERTO";
        QTest::newRow("tipo sem verificacao") << 18 << "11.222.333/0001-81" << "";
    }
    void documentoDuplicado()
    {
        QFETCH(int, tipo);
        QFETCH(QString, cnpj);
        QFETCH(QString, mensagem);
        const texto::Checagem c = db::checarCnpjCpfExistente(31, 0, tipo, QStringLiteral("PESSOA JURIDICA"), cnpj);
        QCOMPARE(c.mensagem, mensagem);
        QCOMPARE(c.ok, mensagem.isEmpty());
    }

    // The branch picker keeps its own types; their registers come from the map.
    void filiais()
    {
        QCOMPARE(partes::tabelaDoTipoParte(QStringLiteral("1")), std::optional<QString>(db::tabelaDoTipoRS(1)));
        QCOMPARE(partes::tabelaDoTipoParte(QStringLiteral("10")), std::optional<QString>(db::tabelaDoTipoRS(10)));
        QCOMPARE(partes::tabelaDoTipoParte(QStringLiteral("8")), std::nullopt);
    }
};

ARV_TEST_MAIN(tst_TiposParte)
#include "tst_tipos_parte.moc"

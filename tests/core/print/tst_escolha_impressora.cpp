// The printer choice: printer, else PDF; the dialog opened on the workstation's report
// printer; a cancel that prints and says nothing; one whole document per copy.
#include "core/db/relogio.h"
#include "core/print/escolha_impressora.h"
#include "core/print/escritor_gravador.h"
#include "core/print/impressoras.h"
#include "core/print/listagem.h"
#include "core/ui/exportar_grade.h"

#include "teste_main.h"

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <vector>

using namespace arv;
using namespace arv::impressao;
using Op = EscritorGravador::Operacao;

namespace {

const QString kRelatorio = QStringLiteral("HP LaserJet 1020");

class ListaFixa final : public ListaImpressoras {
public:
    QStringList nomes() const override { return nomes_; }
    QStringList nomes_;
};

// Prints every document on a recording writer and keeps it, with where it went.
class SaidaGravadora final : public Saida {
public:
    struct Impresso {
        QString arquivo;
        QString impressora;
        std::unique_ptr<EscritorGravador> escritor;
    };

    void imprimir(const Documento &documento, const QString &arquivoPdf) override
    {
        auto e = std::make_unique<EscritorGravador>();
        documento(*e);
        impressos.push_back({arquivoPdf, impressoraAtual(), std::move(e)});
    }
    std::vector<Impresso> impressos;
};

class DialogoRoteirizado final : public DialogoImpressora {
public:
    std::optional<Escolha> escolher(const QString &impressora, QWidget *) override
    {
        abertoEm << impressora;
        return resposta;
    }
    QStringList abertoEm;
    std::optional<Escolha> resposta;
};

class AbridorGravador final : public ui::AbridorArquivo {
public:
    bool abrir(const QString &caminho) override
    {
        abertos.append(caminho);
        return consegue;
    }
    QStringList abertos;
    bool consegue = true;
};

// What the user is told of a document that went to a PDF.
QString gravadoEm(const QString &arquivo)
{
    return QStringLiteral("NÃO HÁ IMPRESSORA NESTA ESTAÇÃO: O DOCUMENTO FOI GRAVADO EM ")
           + QDir::toNativeSeparators(QFileInfo(arquivo).absoluteFilePath());
}

// A two-page listing: 39 rows against 38 on page 1.
void documento(EscritorPagina &e)
{
    DefinicaoListagem d;
    d.empresa = QStringLiteral("EMPRESA DEMONSTRAÇÃO LTDA");
    d.codigo = QStringLiteral("CSTADUPLI");
    Listagem p(e, d);
    p.abrir();
    p.blocoTitulo(QStringLiteral("CONSULTA DUPLICATA - GERAL"));
    Secao s;
    s.titulos = {{0, QStringLiteral("Item")}};
    p.secao(s);
    p.detalhe(39, [&](int i) { e.imprimirNaColuna(0, QString::number(i)); });
    p.fechar();
}

// The page numbers of a document's footers, in order.
QList<int> paginasDosRodapes(const EscritorGravador &e)
{
    QList<int> r;
    const auto textos = e.textos();
    for (size_t i = 0; i + 1 < textos.size(); ++i)
        if (textos[i].texto == u"Pág .:")
            r << textos[i + 1].texto.trimmed().toInt();
    return r;
}

int finsDeDocumento(const EscritorGravador &e)
{
    int n = 0;
    for (const Op &op : e.operacoes())
        n += op.tipo == Op::Tipo::FimDocumento;
    return n;
}

} // namespace

class tst_EscolhaImpressora : public QObject {
    Q_OBJECT

    ListaFixa lista_;
    SaidaGravadora saida_;
    DialogoRoteirizado dialogo_;
    AbridorGravador abridor_;

private Q_SLOTS:
    void initTestCase()
    {
        ListaImpressoras::instalar(&lista_);
        Saida::instalar(&saida_);
        DialogoImpressora::instalar(&dialogo_);
        ui::AbridorArquivo::instalar(&abridor_);
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); });
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO arventis_computador_printer"
                           " (cCUARV, DEVICE_ETIQUETA, DEVICE_RELATORIO, DEVICE_CUPOM, DEVICE_DANFE, SIT_REG) VALUES"
                           " (12, 'ZEBRA ZD220', 'HP LaserJet 1020', 'EPSON TM-T20', 'Brother DANFE', 'E')"));
    }

    void cleanupTestCase()
    {
        ListaImpressoras::instalar(nullptr);
        Saida::instalar(nullptr);
        DialogoImpressora::instalar(nullptr);
        ui::AbridorArquivo::instalar(nullptr);
        db::definirRelogio({});
        esquecerImpressoraAtual();
    }

    void init()
    {
        saida_.impressos.clear();
        dialogo_.abertoEm.clear();
        dialogo_.resposta.reset();
        abridor_.abertos.clear();
        abridor_.consegue = true;
        teste::Servicos::atual().limpar();
        esquecerImpressoraAtual();
    }

    void comCopias_data()
    {
        QTest::addColumn<QStringList>("instaladas");
        QTest::addColumn<int>("estacao");
        QTest::addColumn<bool>("cancela");
        QTest::addColumn<QString>("escolhida");
        QTest::addColumn<int>("copias");
        QTest::addColumn<QString>("abertoEm");   // the dialog's printer; "-" when no dialog
        QTest::addColumn<int>("documentos");
        QTest::addColumn<QString>("impressora"); // where they went; "PDF" for a file
        QTest::addColumn<bool>("impresso");

        const QStringList duas{QStringLiteral("PDF"), kRelatorio};
        QTest::newRow("cancelar") << duas << 12 << true << QString() << 0 << kRelatorio << 0 << QString() << false;
        QTest::newRow("uma copia") << duas << 12 << false << kRelatorio << 1 << kRelatorio << 1 << kRelatorio << true;
        QTest::newRow("tres copias em outra") << duas << 12 << false << QStringLiteral("PDF") << 3 << kRelatorio << 3
                                              << QStringLiteral("PDF") << true;
        QTest::newRow("nenhuma copia") << duas << 12 << false << kRelatorio << 0 << kRelatorio << 0 << QString()
                                       << true;
        // A workstation with no report printer configured: the dialog opens on the run's.
        QTest::newRow("estacao sem configuracao") << duas << 99 << false << kRelatorio << 2 << QString() << 2
                                                  << kRelatorio << true;
        // No printer at all: nothing to choose, one PDF for the user.
        QTest::newRow("sem impressora") << QStringList() << 12 << false << QString() << 0 << QStringLiteral("-") << 1
                                        << QStringLiteral("PDF") << true;
    }

    void comCopias()
    {
        QFETCH(QStringList, instaladas);
        QFETCH(int, estacao);
        QFETCH(bool, cancela);
        QFETCH(QString, escolhida);
        QFETCH(int, copias);
        QFETCH(QString, abertoEm);
        QFETCH(int, documentos);
        QFETCH(QString, impressora);
        QFETCH(bool, impresso);

        lista_.nomes_ = instaladas;
        if (!cancela)
            dialogo_.resposta = Escolha{escolhida, copias};
        QCOMPARE(imprimirComCopias(estacao, QStringLiteral("CSTADUPLI"), documento, nullptr), impresso);

        QCOMPARE(dialogo_.abertoEm, abertoEm == u"-" ? QStringList() : QStringList{abertoEm});
        QCOMPARE(int(saida_.impressos.size()), documentos);
        // Each copy a whole document of its own: both pages, numbered from 1, ended once.
        for (const SaidaGravadora::Impresso &i : saida_.impressos) {
            QCOMPARE(paginasDosRodapes(*i.escritor), (QList<int>{1, 2}));
            QCOMPARE(finsDeDocumento(*i.escritor), 1);
            if (impressora == u"PDF" && instaladas.isEmpty()) {
                QCOMPARE(i.arquivo, QDir(QDir::tempPath()).filePath(QStringLiteral("CSTADUPLI_20240305_140709.pdf")));
            } else {
                QVERIFY(i.arquivo.isEmpty());
                QCOMPARE(i.impressora, impressora);
            }
        }
        QCOMPARE(abridor_.abertos.size(), instaladas.isEmpty() ? 1 : 0);
        // The choice says nothing: a cancel is silent, and a print's message is its
        // screen's; a PDF tells where it went.
        QCOMPARE(teste::Servicos::atual().mensagens.textos(),
                 instaladas.isEmpty() ? QStringList{gravadoEm(abridor_.abertos.front())} : QStringList());
    }

    // Without a dialog: once on the workstation's report printer, else one PDF.
    void semDialogo_data()
    {
        QTest::addColumn<QStringList>("instaladas");
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("impressora");
        QTest::newRow("impressora da estacao") << QStringList{QStringLiteral("PDF"), kRelatorio} << QString()
                                               << kRelatorio;
        QTest::newRow("sem impressora") << QStringList()
                                        << QDir(QDir::tempPath()).filePath(QStringLiteral("OCC_7390_20240305_140709.pdf"))
                                        << QString();
    }

    void semDialogo()
    {
        QFETCH(QStringList, instaladas);
        QFETCH(QString, arquivo);
        QFETCH(QString, impressora);
        lista_.nomes_ = instaladas;
        imprimirDocumento(12, QStringLiteral("OCC_7390"), documento);
        QVERIFY(dialogo_.abertoEm.isEmpty());
        QCOMPARE(int(saida_.impressos.size()), 1);
        QCOMPARE(saida_.impressos[0].arquivo, arquivo);
        QCOMPARE(saida_.impressos[0].impressora, impressora);
        QCOMPARE(paginasDosRodapes(*saida_.impressos[0].escritor), (QList<int>{1, 2}));
        QCOMPARE(abridor_.abertos, arquivo.isEmpty() ? QStringList() : QStringList{arquivo});
        QCOMPARE(teste::Servicos::atual().mensagens.textos(),
                 arquivo.isEmpty() ? QStringList() : QStringList{gravadoEm(arquivo)});
    }

    // A print that goes to a PDF tells the file's full path, whether or not a
    // program then opens it; an opener that found no program is told too. Every
    // way of printing takes the same road.
    void pdfAvisado_data()
    {
        QTest::addColumn<int>("modo"); // 0 workstation's printer, 1 current, 2 with copies
        QTest::addColumn<bool>("consegue");
        QTest::addColumn<QString>("final");
        const QString semPrograma = QStringLiteral(", MAS NÃO HÁ PROGRAMA PARA ABRI-LO");
        for (int modo : {0, 1, 2}) {
            QTest::addRow("way %d, opened", modo) << modo << true << QString();
            QTest::addRow("way %d, no program", modo) << modo << false << semPrograma;
        }
    }
    void pdfAvisado()
    {
        QFETCH(int, modo);
        QFETCH(bool, consegue);
        QFETCH(QString, final);
        lista_.nomes_.clear();
        abridor_.consegue = consegue;
        if (modo == 0)
            imprimirDocumento(12, QStringLiteral("EXTRATO"), documento);
        else if (modo == 1)
            imprimirNaAtual(QStringLiteral("EXTRATO"), documento);
        else
            QVERIFY(imprimirComCopias(12, QStringLiteral("EXTRATO"), documento, nullptr));
        const QString arquivo = QDir(QDir::tempPath()).filePath(QStringLiteral("EXTRATO_20240305_140709.pdf"));
        QCOMPARE(abridor_.abertos, QStringList{arquivo});
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList{gravadoEm(arquivo) + final});
        QVERIFY(QFileInfo(arquivo).isAbsolute());
    }
};

ARV_TEST_MAIN(tst_EscolhaImpressora)
#include "tst_escolha_impressora.moc"

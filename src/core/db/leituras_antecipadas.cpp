#include "core/db/leituras_antecipadas.h"

#include "core/db/conexao.h"
#include "core/db/configuracao_ini.h"
#include "core/db/diagnostico.h"

#include <QRunnable>
#include <QThreadPool>

#include <condition_variable>
#include <functional>
#include <mutex>

namespace arv::db {

namespace {

thread_local LeiturasAntecipadas *atuais_ = nullptr;

// At most four reads ahead at once on a workstation: four connections of its
// own to the server beside the screen's, kept and reused as any other.
QThreadPool &trabalhadores()
{
    static QThreadPool pool;
    static const bool pronto = [] {
        pool.setMaxThreadCount(4);
        return true;
    }();
    (void)pronto;
    return pool;
}

// The pool's own hand-over of a task to its worker is not seen by
// ThreadSanitizer (the toolkit is not built with it): it is told to it here.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ARV_TSAN 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define ARV_TSAN 1
#endif
#ifdef ARV_TSAN
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
void entregar(void *p)
{
    __tsan_release(p);
}
void receber(void *p)
{
    __tsan_acquire(p);
}
#else
void entregar(void *) {}
void receber(void *) {}
#endif

// A task of the pool whose hand-over is told as above: everything written
// before the pool takes it is seen by the worker before it touches it.
class Tarefa final : public QRunnable {
public:
    explicit Tarefa(std::function<void()> corpo) : corpo_(std::move(corpo))
    {
        setAutoDelete(true);
        entregar(this);
    }
    void run() override
    {
        receber(this);
        corpo_();
    }

private:
    std::function<void()> corpo_;
};

} // namespace

struct LeiturasAntecipadas::Leitura {
    QString sql;
    Parametros valores;
    bool tomada = false; // the screen's thread alone reads and sets it

    std::mutex mutex;
    std::condition_variable fim;
    bool pronta = false;
    // Set only when the read ran to its end.
    std::optional<Resultado> resultado;
    // A read that lost its link (or whose connection the server never took)
    // failed for the screen too: it goes to the screen as it is, never read again
    // on the same server. Any other failure is read again by the screen, which
    // then meets (and reports) its own error.
    std::optional<ErroBanco> perdida;
    QString textoLigacao;
};

LeiturasAntecipadas::LeiturasAntecipadas(QString nomeConexao) : nome_(std::move(nomeConexao)) {}

LeiturasAntecipadas::~LeiturasAntecipadas()
{
    // The connections go back to the kept ones before the screen is gone.
    for (const std::shared_ptr<Leitura> &l : leituras_) {
        std::unique_lock trava(l->mutex);
        l->fim.wait(trava, [&] { return l->pronta; });
    }
}

void LeiturasAntecipadas::antecipar(const QString &sql, const Parametros &valores)
{
    auto l = std::make_shared<Leitura>();
    l->sql = sql;
    l->valores = valores;
    leituras_.push_back(l);
    trabalhadores().start(new Tarefa([l, nome = nome_] {
        std::optional<Resultado> r;
        std::optional<ErroBanco> perdida;
        QString texto;
        try {
            Conexao c = ABRIR_CONEXAO(nome);
            // The text it tried, when the server did not take it.
            texto = detalhe::textoDaLigacao(c);
            r = c.consultar(l->sql, l->valores);
        } catch (const ErroBanco &e) {
            if (detalhe::ligacaoPerdida(e.estadoSql(), e.codigoNativo(), e.mensagem()))
                perdida = e;
        } catch (...) {
        }
        {
            std::lock_guard trava(l->mutex);
            l->resultado = std::move(r);
            l->perdida = std::move(perdida);
            l->textoLigacao = std::move(texto);
            l->pronta = true;
        }
        l->fim.notify_all();
    }));
}

std::optional<Resultado> LeiturasAntecipadas::tomar(const QString &nomeConexao, const QString &sql,
                                                    const Parametros &valores)
{
    std::optional<QString> texto; // the database of the name, from its settings alone
    for (const std::shared_ptr<Leitura> &l : leituras_) {
        if (l->tomada || l->sql != sql || l->valores != valores)
            continue;
        if (!texto) {
            const std::shared_ptr<const AjustesConexao> a = ajustesDaConexao(nomeConexao);
            texto = a ? a->texto : QString();
        }
        std::unique_lock trava(l->mutex);
        l->fim.wait(trava, [&] { return l->pronta; });
        // Read on another database: left for a read of that one.
        if (l->textoLigacao != *texto)
            continue;
        l->tomada = true;
        if (l->perdida)
            throw *l->perdida;
        if (!l->resultado)
            return std::nullopt;
        return std::move(l->resultado);
    }
    return std::nullopt;
}

bool LeiturasAntecipadas::lida(const Consulta &c) const
{
    for (const std::shared_ptr<Leitura> &l : leituras_) {
        if (l->tomada || l->sql != c.sql() || l->valores != c.parametros())
            continue;
        const std::lock_guard trava(l->mutex);
        return l->pronta && l->resultado.has_value();
    }
    return false;
}

bool LeiturasAntecipadas::antecipada(const Consulta &c) const
{
    for (const std::shared_ptr<Leitura> &l : leituras_)
        if (!l->tomada && l->sql == c.sql() && l->valores == c.parametros())
            return true;
    return false;
}

bool LeiturasAntecipadas::falhou(const Consulta &c) const
{
    for (const std::shared_ptr<Leitura> &l : leituras_) {
        if (l->tomada || l->sql != c.sql() || l->valores != c.parametros())
            continue;
        const std::lock_guard trava(l->mutex);
        return l->pronta && !l->resultado.has_value();
    }
    return false;
}

LeiturasAntecipadas::Vez::Vez(LeiturasAntecipadas *leituras) : anterior_(atuais_)
{
    atuais_ = leituras;
}

LeiturasAntecipadas::Vez::~Vez()
{
    atuais_ = anterior_;
}

LeiturasAntecipadas *LeiturasAntecipadas::atuais()
{
    return atuais_;
}

} // namespace arv::db
